/*
 * Runs a sleeping orc that reacts to hits, pits and speech messages. A level hit from the hero,
 * lost health or a deadly trigger leads to Death, which wakes it, launches it and turns its
 * collider into a trigger, but leaves IsDead false. FallDeath sets IsDead and pays out the coins
 * if it then meets a fall trigger. Removal runs on its own delays, begun by OpenEyes. Its lines
 * are handed to OrcSpeech, which works directly on this orc's timer and bubble.
 */
#include "enemies/SleepingIntroOrk.h"

#include "core/Layers.h"
#include "core/Tags.h"
#include "core/data/GameDataSettings.h"
#include "enemies/BloodManagerScript.h"
#include "enemies/OrcSpeech.h"
#include "level/CoinPullScript.h"
#include "level/princess/DialogScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/GameplayCamera.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(SleepingIntroOrk);

namespace {
constexpr float kLaunchForce = 700;
constexpr float kWideEyesDelay = 0.7f;
constexpr float kRemoveDelay = 3;
const glm::vec2 kCentreOfMass{0, 0.66f};
constexpr std::string_view kDeathTrigger = "DeathTrigger";
constexpr std::string_view kTntExplosion = "TntExplosion";
}  // namespace

void SleepingIntroOrk::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("HitPoints", HitPoints);
  fields("Coins", Coins).AtLeast(0);
  fields("Flash", Flash);
  fields("WhiteBloodParticles", WhiteBloodParticles);
  fields("ClosedEyes", ClosedEyes);
  fields("WhideEyes", WhideEyes);
  fields("SleepingParticles", SleepingParticles);
  fields("Scream", Scream).Optional();
  fields("Dialog", Dialog).Optional();
  fields("Mouth", Mouth).Optional();
  fields("_speechTimeout", _speechTimeout).AtLeast(0);
  fields.Message("Damage", &SleepingIntroOrk::Damage);
  fields.Message("FrontHit", &SleepingIntroOrk::FrontHit);
  fields.Message("Destr", &SleepingIntroOrk::Destr);
  fields.Message("MonsterTaunt", &SleepingIntroOrk::MonsterTaunt);
  fields.Message("Mockery", &SleepingIntroOrk::Mockery);
  fields.Message("KillerMockery", &SleepingIntroOrk::KillerMockery);
  fields.Message("LastCry", &SleepingIntroOrk::LastCry);
  // OpenEyes schedules this method by the same string, so the two names must change together.
  fields.Message("WhideOpeneyes", &SleepingIntroOrk::WhideOpeneyes);
}

void SleepingIntroOrk::Start() {
  _animator = GetComponent<Animator>();
  if (_animator) _animator->Play("Sleeping");
  _rigidbody = GetComponent<Rigidbody2D>();
  if (_rigidbody) _rigidbody->SetCenterOfMass(kCentreOfMass);
  if (Flash) _flashAnimator = Flash->GetComponent<Animator>();
  _boxCollider = GetComponent<BoxCollider2D>();
  _audioSource = GetComponent<AudioSource>();
  if (GameController::IsNoBlood && WhiteBloodParticles) WhiteBloodParticles->GetGameObject().SetActive(true);
}

void SleepingIntroOrk::FixedUpdate() {
  // The speech timer runs down only while the orc lives; OrcSpeech sets it again after a taunt or
  // mockery.
  if (!IsDead && _speechTimer > 0) _speechTimer -= Time::DeltaTime();
}

void SleepingIntroOrk::OnCollisionEnter2D(const Collision2D& collision) {
  if (IsDead) return;
  for (const ContactPoint2D& contact : collision.contacts) {
    // Only a purely sideways normal pointing right counts: (1, 0) passes, while (0.9, 0.1), (0, 1)
    // and (-1, 0) are ignored.
    if (!(contact.normal.x > 0 && contact.normal.y == 0) || collision.layer != Layer::Hero) continue;
    CharacterController* hero = GameController::PlayerCharacter();
    if (!hero) continue;
    hero->Attack(nullptr);  // the swing shows, but no monster takes it
    if (_flashAnimator) _flashAnimator->Play("Flash", true);
    GameplayCamera::Shake();
    hero->Bump();
    Death();
  }
}

void SleepingIntroOrk::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& object = other.GetGameObject();
  if (object.Name() == kDeathTrigger || object.CompareTag(kTntExplosion)) Death();
  if (object.Name() == ObjectNames::FallTrigger) FallDeath();
}

// Thrown up, not yet dead: a fall into a pit on the way down still gives the coins.
void SleepingIntroOrk::Death() {
  if (IsDead) return;
  OpenEyes();
  if (_rigidbody) _rigidbody->AddForce({0, kLaunchForce});
  PlayWhiteBurst();
  // As a trigger it no longer rests on the ground, so it can drop through after the launch and
  // still report the fall trigger to OnTriggerEnter2D.
  if (_boxCollider) _boxCollider->SetIsTrigger(true);
}

void SleepingIntroOrk::OpenEyes() {
  if (ClosedEyes) ClosedEyes->SetActive(false);
  if (SleepingParticles) SleepingParticles->SetActive(false);
  Invoke("WhideOpeneyes", kWideEyesDelay);
}

void SleepingIntroOrk::WhideOpeneyes() {
  if (WhideEyes) WhideEyes->SetActive(true);
  // The three seconds start only when the eyes go wide, so the orc is removed about 3.7 seconds
  // after OpenEyes.
  Destroy(GetGameObject(), kRemoveDelay);
  if (!GameData::Settings::IsSoundsTurnedOff() && _audioSource && Scream) _audioSource->PlayOneShot(*Scream);
}

void SleepingIntroOrk::FallDeath() {
  if (IsDead) return;
  // The coins need both a hero and a coin pool; the counter is shown either way. IsDead, set
  // below, keeps a second fall trigger from paying again.
  if (GameController::PlayerCharacter())
    if (CoinPullScript* pool = CoinPullScript::Instance()) pool->SmallCoinSpawn(Coins, GetTransform().Position());
  if (UIController* director = UIController::Instance()) director->ShowCoins();
  IsDead = true;
  PlayWhiteBurst();
}

void SleepingIntroOrk::PlayWhiteBurst() {
  if (WhiteBloodParticles) WhiteBloodParticles->Play();
}

void SleepingIntroOrk::Damage(float amount) {
  if (_flashAnimator) _flashAnimator->Play("Flash", true);
  GameplayCamera::Shake();
  HitPoints -= amount;
  if (GameController::IsNoBlood) {
    PlayWhiteBurst();
  } else {
    BloodNum = Random::Range(3, 7);
    // The burst is twice the recorded number: a BloodNum of 4 asks for 8 particles.
    BloodManagerScript::BloodSpawn(BloodNum * 2, GetTransform().Position());
  }
  // Exactly zero is enough: with the default 1 health, a hit of 1 launches it.
  if (HitPoints <= 0) Death();
}

void SleepingIntroOrk::FrontHit() {
  // Marks it dead without a launch. Death and FallDeath both return early from then on, so no
  // coins drop, and removal is left to Destr unless OpenEyes has already scheduled it.
  IsDead = true;
  if (_animator) {
    _animator->SetBool("Death1", true);
    _animator->SetBool("Pushing", false);
  }
}

void SleepingIntroOrk::Destr() { Destroy(GetGameObject()); }

OrcSpeech SleepingIntroOrk::Speech() {
  // Built afresh for each line. It holds references to this orc's members, so it must not outlive
  // the call; the timer and the current bubble are changed in place, while the last value is a
  // snapshot of being alive.
  return {GetTransform(), Dialog, Mouth, LcTransform, NewDialog, _speechTimer, _speechTimeout, !IsDead};
}

void SleepingIntroOrk::MonsterTaunt() { Speech().Taunt(); }
void SleepingIntroOrk::Mockery() { Speech().Mockery(); }
void SleepingIntroOrk::KillerMockery() { Speech().KillerMockery(); }

void SleepingIntroOrk::LastCry() {
  // The sound does not wait for the bubble's one-in-ten draw, so most last cries are heard without
  // text.
  if (!GameData::Settings::IsSoundsTurnedOff() && _audioSource)
    if (AudioClip* cry = OrcSpeech::LastCrySound()) _audioSource->PlayOneShot(*cry);
  // Once IsDead is set this shows no bubble, though the sound above still plays.
  Speech().LastCry();
}

}  // namespace korvath
