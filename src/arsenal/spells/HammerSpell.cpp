/*
 * Runs a spell in three phases: a wind-up timed by `Update`, a spin that strikes around the hero,
 * and a throw that hands the damage to a separate projectile. `Cast` starts the timer through
 * `_isCast`; `BreakCast` and `Use` both clear it and stop the pulse, so the close-range collider
 * is off once the hold ends. The projectile keeps a reference to the spell and damages through
 * `Scroll::Hit`, so its kills land in the same `KillCounter`.
 */
#include "arsenal/spells/HammerSpell.h"

#include "core/CoroutinesHolder.h"
#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/Monster.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/GameplayCamera.h"

namespace korvath {

KORVATH_COMPONENT(HammerSpell);
KORVATH_COMPONENT(HammerSpellProjectile);

void HammerSpell::Describe(Fields& fields) {
  HeldSpell::Describe(fields);
  fields("_hammer", _hammer);
  fields("_hammerProjectilePref", _hammerProjectilePref);
  fields("_collider", _collider);
  fields("_spinSource", _spinSource).Optional();
}

void HammerSpell::Update() {
  if (_spinSource) _spinSource->SetMute(GameData::Settings::IsSoundsTurnedOff());
  if (!_isCast) return;
  _castTimer += Time::DeltaTime();
  // The timer must pass the cast time, not just reach it: with a cast time of 1 s and frames of
  // 0.25 s, the fifth frame arms the hammer, not the fourth.
  if (_castTimer <= CastTimeout()) return;
  // The spun hammer is ready: it strikes what stands beside the hero until it is thrown or let go.
  _isCast = false;
  _castTimer = 0;
  Show(_collider, true);
  StartPulse(_collider);
}

void HammerSpell::Cast() {
  CoroutinesHolder::Stop(_hidePointer);
  Show(_hammer, true);
  Play("HammerCast");
  SetBreak(_animator.Get(), false);
  _isCast = true;
  _castTimer = 0;
}

void HammerSpell::BreakCast() {
  SetBreak(_animator.Get(), true);
  _isCast = false;
  _castTimer = 0;
  Show(_collider, false);
  StopPulse();
}

void HammerSpell::Use() {
  Scroll::Use();
  Show(_hammer, true);
  SetBreak(_animator.Get(), false);
  // Cleared here because a release before the cast time would otherwise let `Update` switch the
  // collider on after the throw.
  _isCast = false;
  _castTimer = 0;
  IsReady = false;
  Show(_collider, false);
  Play("HammerIdle");
  if (_hammerProjectilePref) {
    HammerSpellProjectile& thrown =
        Instantiate(*_hammerProjectilePref, GetTransform().Position() + glm::vec3(0, 0, -1));
    thrown._scroll = this;
  }
  Show(_hammer, false);
  KillCounter = 0;
  StopPulse();
}

void HammerSpell::Interrupt() {
  Show(_collider, false);
  SetBreak(_animator.Get(), true);
  HideLater(_hidePointer, _hammer, 1);
}

void HammerSpell::Cancel() { CoroutinesHolder::Stop(_hidePointer); }

void HammerSpellProjectile::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Force", Force);
  fields("LifeTime", LifeTime).Above(0);
  fields("_hitSound", _hitSound).Optional();
}

void HammerSpellProjectile::Start() {
  if (auto* body = GetComponent<Rigidbody2D>()) body->AddForce({Force, 0});
  Destroy(GetGameObject(), LifeTime);
}

void HammerSpellProjectile::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  const bool played = _hitSound && !GameData::Settings::IsSoundsTurnedOff();
  auto* audio = GetComponent<AudioSource>();
  if (object.Layer() == Layer::MonsterAlt || object.Layer() == Layer::Monster) {
    // `Hit` stands before `played` and `audio` in the chain so the damage is dealt even with
    // sounds off; behind them, a muted game would hurt nobody.
    if (Monster* monster = object.GetComponent<Monster>();
        monster && _scroll && _scroll->Hit(*monster) && played && audio)
      audio->PlayOneShot(*_hitSound);
    GameplayCamera::Shake();
  } else if (object.Layer() == Layer::Barrel) {
    object.SendMessage("Trig");
    if (played && audio) audio->PlayOneShot(*_hitSound);
  }
}

}  // namespace korvath
