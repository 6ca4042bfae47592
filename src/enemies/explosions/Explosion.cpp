/*
 * Runs a blast from its start to its removal. Starting it books its own destruction, plays the
 * sound and bursts the particles of whichever kind flags are set; the frame updates then add one
 * late puff of smoke. Apart from that sequence, each trigger entry hurts a unit or sets off a
 * barrel. The same kind flags choose the particles, the haptics, the weapon type reported with the
 * damage and the message sent to a barrel.
 */
#include "enemies/explosions/Explosion.h"

#include "core/HapticFeedback.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "core/data/GameDataSettings.h"
#include "enemies/ParticlesManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/Unit.h"

namespace korvath {

KORVATH_COMPONENT(Explosion);

namespace {
constexpr float kSmokeAfter = 0.2f;  // seconds
constexpr int kSmoke = 20;
}  // namespace

void Explosion::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_audioSource", _audioSource).Optional();
  fields("_lifetime", _lifetime).Above(0);
  fields("_damage", _damage).AtLeast(0);
  fields("_smoke", _smoke);
  fields("_bombExplosion", _bombExplosion);
  fields("_tntExplosion", _tntExplosion);
  fields("_rocketExplosion", _rocketExplosion);
  fields("_cannonballExplosion", _cannonballExplosion);
  fields("_particlesNum", _particlesNum).AtLeast(0);
}

void Explosion::Start() {
  Destroy(GetGameObject(), _lifetime);
  if (_audioSource && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->Play();
  const glm::vec3 position = GetTransform().Position();
  ParticlesManager* particles = ParticlesManager::Instance();
  // The kinds are tested one after another, not as alternatives, so a blast with several flags
  // bursts for each; bomb and cannonball share a single burst.
  if (_rocketExplosion) {
    if (particles) particles->ExplosionCubes(position, _particlesNum);
    HapticFeedback::Trigger(HapticType::ImpactMedium);
  }
  if (_bombExplosion || _cannonballExplosion) {
    if (particles) particles->BombExplosion(position, _particlesNum);
    HapticFeedback::Trigger(HapticType::ImpactMedium);
  }
  if (_tntExplosion) {
    if (particles) particles->TntExplosion(position, _particlesNum);
    HapticFeedback::Trigger(HapticType::ImpactHeavy);
  }
}

void Explosion::Update() {
  if (_isParticlesPlayed) return;
  _curLifeTime += Time::DeltaTime();
  if (_curLifeTime < kSmokeAfter) return;
  // Set even when smoke is off or no manager exists, so the puff is tried once.
  _isParticlesPlayed = true;
  if (ParticlesManager* particles = ParticlesManager::Instance(); particles && _smoke)
    particles->BombSmoke(GetTransform().Position(), kSmoke);
}

void Explosion::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  const int layer = object.Layer();
  if ((layer == Layer::MonsterAlt || layer == Layer::Monster || layer == Layer::Hero) && _damage > 0) {
    if (Unit* unit = object.GetComponent<Unit>()) {
      // With no source set by the first hit on a unit, the blast credits its own object from then
      // on.
      if (!_source) _source = &GetGameObject();
      // Rocket wins over cannonball, and whatever is left, TNT included, counts as a bomb.
      const WeaponType type = _rocketExplosion       ? WeaponType::Rockets
                              : _cannonballExplosion ? WeaponType::Cannon
                                                     : WeaponType::Bomb;
      unit->ReceiveDamage(_source.Get(), type, static_cast<float>(_damage));
    }
  } else if (object.CompareTag(Tags::Tnt)) {
    object.SendMessage(_tntExplosion ? "Detonate" : "Trig");
  }
}

}  // namespace korvath
