/*
 * Runs a coin's flight from throw to payout. Shot pushes the coin and restarts its timer; Update
 * waits until LifeTime has passed, credits CoinPrice and calls ReturnToStart. Coins marked
 * IsInPool wait for CoinPullScript to throw them and go back to it afterwards, while others throw
 * themselves in Start and are destroyed at the end.
 */
#include "level/CoinScript.h"

#include "core/data/GameDataSettings.h"
#include "enemies/ParticlesManager.h"
#include "level/CoinPullScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/GameController.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(CoinScript);

namespace {
constexpr int kSparkles = 25;
}

void CoinScript::Describe(Fields& fields) {
  fields("_audioSource", _audioSource).Optional();
  fields("VertForce", VertForce).AtLeast(0);
  fields("LifeTime", LifeTime).Above(0);
  fields("_isSmallCoin", _isSmallCoin);
}

void CoinScript::Awake() {
  _anim = GetComponent<Animator>();
  if (!_rigidbody) _rigidbody = GetComponent<Rigidbody2D>();
  if (_audioSource && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->Play();
}

void CoinScript::Start() {
  if (!IsInPool) Shot();
}

void CoinScript::Shot() {
  if (!_rigidbody) _rigidbody = GetComponent<Rigidbody2D>();
  LifeTimer = 0;
  if (_rigidbody) {
    _rigidbody->SetIsKinematic(false);
    _x = static_cast<float>(Random::Range(-50, 50));
    // The upward push varies by a fifth: a VertForce of 300 gives 300 to 360.
    _y = Random::Range(VertForce, VertForce * 1.2f);
    _rigidbody->AddForce({_x, _y});
    _t = static_cast<float>(Random::Range(-100, 100));
    _rigidbody->AddTorque(_t);
  }
  if (_anim) _anim->Play("Enterance");
}

void CoinScript::Update() {
  LifeTimer += Time::DeltaTime();
  if (LifeTimer <= LifeTime) return;
  // Paid before ReturnToStart, which sets a pooled coin's price back to 1.
  UIController::AddCoin(CoinPrice);
  if (ParticlesManager* particles = ParticlesManager::Instance())
    particles->CoinParticles(GetTransform().Position(), kSparkles);
  ReturnToStart();
}

void CoinScript::ReturnToStart() {
  if (!IsInPool) {
    Destroy(GetGameObject());
    return;
  }
  LifeTimer = 0;
  if (_rigidbody) {
    // Shot adds force without clearing old motion, so speed and spin are removed here or the next
    // throw would inherit them.
    _rigidbody->SetVelocity({0, 0});
    _rigidbody->SetAngularVelocity(0);
  }
  // The pool may have given this coin a price of its own, which must not carry over into the next
  // throw.
  CoinPrice = 1;
  // If no pool exists, the coin is only switched off below.
  if (CoinPullScript* pool = CoinPullScript::Instance()) {
    if (_isSmallCoin)
      pool->ReturnSmallCoin(*this);
    else
      pool->ReturnBigCoin(*this);
  }
  GetGameObject().SetActive(false);
}

}  // namespace korvath
