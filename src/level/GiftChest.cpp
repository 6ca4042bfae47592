/*
 * Opens the chest on a hero touch or a direct Open call, and removes it once it is left behind.
 * Hero collisions and triggers both go through HeroTouched, which asks the base's TakeHeroTouch
 * before opening; other collisions feed the landing test. The hop itself runs in
 * HoppingChest::FixedUpdate, which calls back OnHop. Visibility events only set flags, and
 * FixedUpdate acts on them.
 */
#include "level/GiftChest.h"

#include <cmath>

#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "level/CoinPullScript.h"
#include "level/LevelController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(GiftChest);

namespace {
constexpr float kOpenGravity = 3;
constexpr float kCoinLifetime = 1.8f;
constexpr glm::vec3 kCoinsFrom{0, 0, -0.01f};  // just in front of the chest
constexpr float kBehindTheRoad = 25;           // how far from the road a chest that left the screen goes
}  // namespace

void GiftChest::Describe(Fields& fields) {
  HoppingChest::Describe(fields);
  fields("CoinsNum", CoinsNum).AtLeast(0);
  fields("_coinValue", _coinValue).AtLeast(1);
  fields("JumpSound", JumpSound).Optional();
  fields("OpenSound", OpenSound).Optional();
  fields.Message("Destr", &GiftChest::Destr);
}

void GiftChest::Awake() {
  HoppingChest::Awake();
  _anim = GetComponent<Animator>();
}

void GiftChest::FixedUpdate() {
  if (_toDestroy) {
    const float road = LevelController::Instance().GetTransform().Position().x;
    // The distance counts on either side: with the road at x 100, a marked chest at 74 goes, while
    // one at 76 stays and keeps hopping.
    if (std::abs(GetTransform().Position().x - road) > kBehindTheRoad) {
      Destroy(GetGameObject());
      return;
    }
  }
  HoppingChest::FixedUpdate();
}

void GiftChest::OnHop() {
  Drop = false;
  PlaySound(JumpSound);
}

void GiftChest::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.layer == Layer::Hero) {
    HeroTouched();
    return;
  }
  LandOn(collision);
}

// Catches a landing whose contact began too early for LandOn: a touch at 0.1 s is refused there,
// but if it lasts it counts here once JumpTime passes 0.2. Sloping ground is accepted too, as
// normal.x isn't checked.
void GiftChest::OnCollisionStay2D(const Collision2D& collision) {
  if (collision.layer != Layer::Ground || !CanLand()) return;
  for (const ContactPoint2D& contact : collision.contacts)
    if (contact.normal.y > 0) isGrounded = true;
}

void GiftChest::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() == Layer::Hero) HeroTouched();
}

void GiftChest::HeroTouched() {
  if (TakeHeroTouch()) Open();
}

void GiftChest::Open() {
  // Open can be called without going through TakeHeroTouch, so it needs its own guard, or a second
  // call would spawn the coins again.
  if (IsOpen) return;
  if (_anim) _anim->Play("Open", true);
  if (_rigidbody) {
    // A parachute chest keeps its gravity, and the base sets its drift velocity again on the next
    // physics step, so the stop below is brief for it.
    if (!_isParachuteChest) _rigidbody->SetGravityScale(kOpenGravity);
    _rigidbody->SetVelocity({0, 0});
  }
  IsOpen = true;
  if (CoinPullScript* pool = CoinPullScript::Instance())
    pool->BigCoinSpawn(CoinsNum, GetTransform().Position() + kCoinsFrom, kCoinLifetime, _coinValue);
  PlaySound(OpenSound);
  GetGameObject().SetLayer(Layer::OpenedChest);
  if (GetTransform().ChildCount() > 0) GetTransform().Child(0).GetGameObject().SetLayer(Layer::OpenedChest);
}

void GiftChest::PlaySound(const Ref<AudioClip>& clip) {
  if (!clip || GameData::Settings::IsSoundsTurnedOff()) return;
  if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(*clip);
}

void GiftChest::OnBecameVisible() { _isVisible = true; }

void GiftChest::OnBecameInvisible() {
  // Going invisible before it was ever seen doesn't count, so a chest spawned off screen isn't
  // marked for removal.
  if (_isVisible) _toDestroy = true;
}

void GiftChest::Destr() { Destroy(GetGameObject()); }

}  // namespace korvath
