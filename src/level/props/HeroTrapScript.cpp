/*
 * Springs when a boss enters: it hides its own sprite, plays the bursts, throws the remains about
 * and kills the sheep. It then turns its collider off, sets its own removal and schedules a short
 * slowdown of the whole game. The slowdown runs through CoroutinesHolder, apart from this object.
 */
#include "level/props/HeroTrapScript.h"

#include "core/CoroutinesHolder.h"
#include "core/Layers.h"
#include "enemies/Monster.h"
#include "enemies/animals/SheepScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "ui/UiAudioManager.h"

namespace korvath {

KORVATH_COMPONENT(HeroTrapScript);

namespace {
constexpr float kLife = 5;           // seconds from springing to going
constexpr float kHushAfter = 0.15f;  // game seconds before the world slows
constexpr float kHushUntil = 0.4f;   // game seconds, from springing, before it runs at full speed again
constexpr float kHushScale = 0.15f;
}  // namespace

void HeroTrapScript::Describe(Fields& fields) {
  fields("_particles", _particles).Optional();
  fields("_particles2", _particles2).Optional();
  fields("_fallenWarriors", _fallenWarriors);
  fields("_sheeps", _sheeps);
}

void HeroTrapScript::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  // The layer is the cheap first test; ordinary monsters share it, so IsBoss makes the final
  // choice.
  if (object.Layer() != Layer::Monster && object.Layer() != Layer::MonsterAlt) return;
  const Monster* monster = object.GetComponent<Monster>();
  if (!monster || !monster->IsBoss) return;

  if (auto* look = GetComponent<SpriteRenderer>()) look->SetEnabled(false);
  for (ParticleSystem* burst : {_particles.Get(), _particles2.Get()})
    if (burst) {
      // Activated before Play, since a particle system on an inactive object does not run.
      burst->GetGameObject().SetActive(true);
      burst->Play();
    }
  // This flag guards only the remains and the sheep; turning the box off below keeps later entries
  // out.
  if (!_isPlayed) {
    for (const Ref<GameObject>& warrior : _fallenWarriors) {
      auto* body = warrior ? warrior->GetComponent<Rigidbody2D>() : nullptr;
      if (!body) continue;
      // Made dynamic before the pushes, because static and kinematic bodies do not respond to
      // forces. The upward part is at least 400, so each piece is pushed up whichever way it goes
      // sideways.
      body->SetBodyType(RigidbodyType2D::Dynamic);
      body->AddTorque(static_cast<float>(Random::Range(-200, 200)));
      body->AddForce({static_cast<float>(Random::Range(-800, 800)), static_cast<float>(Random::Range(400, 800))});
    }
    for (const Ref<SheepScript>& sheep : _sheeps)
      if (sheep) sheep->Death();
  }
  _isPlayed = true;
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  Destroy(GetGameObject(), kLife);

  // The hush is the whole world's, so it belongs to no object and runs out even if the pen is gone.
  CoroutinesHolder& routines = CoroutinesHolder::Instance();
  // Both delays count from this moment, so the slow stretch lasts 0.4 - 0.15 = 0.25 game seconds.
  // At a scale of 0.15 that is about 1.7 real seconds.
  routines.AfterSeconds(kHushAfter, [] {
    Time::SetTimeScale(kHushScale);
    UiAudioManager::PlayThunderSound();
  });
  // Sets the scale to 1 outright rather than restoring an earlier value; without this step the
  // world would stay slow.
  routines.AfterSeconds(kHushUntil, [] { Time::SetTimeScale(1); });
}

}  // namespace korvath
