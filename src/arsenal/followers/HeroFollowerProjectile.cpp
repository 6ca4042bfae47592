/*
 * Flies a companion's shot and hands its hits back to the companion, whose own Attack deals the
 * blow. Awake finds the body and pushes it once, Initialize places the shot and starts its
 * lifetime, and a trigger contact with a live monster ends in Attack. A hit doesn't destroy the
 * shot, so it can strike several monsters on its way.
 */
#include "arsenal/followers/HeroFollowerProjectile.h"

#include "arsenal/followers/Follower.h"
#include "arsenal/followers/FollowerTargets.h"
#include "core/data/GameDataSettings.h"
#include "level/DayNightSpritesController.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(FayLightning);
KORVATH_COMPONENT(WizardProjectile);

void HeroFollowerProjectile::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_lifeTime", _lifeTime).Above(0);
  fields("_force", _force);
}

void HeroFollowerProjectile::Awake() {
  _rigidBody = GetComponent<Rigidbody2D>();
  if (_rigidBody) _rigidBody->AddForce(_force);
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
}

void HeroFollowerProjectile::Initialize(Follower& follower) {
  _follower = &follower;
  // The shot's own position serves as an offset from the companion: a shot made at (1, 0.5) for a
  // companion at (10, 2) starts at (11, 2.5). A second call would add the companion's position
  // again.
  const glm::vec3 at = GetTransform().Position() + follower.GetTransform().Position();
  GetTransform().SetPosition(at);
  if (_rigidBody) _rigidBody->SetPosition({at.x, at.y});
  Destroy(GetGameObject(), _lifeTime);
  // The shot's own sound, when its template gives it one.
  if (auto* audio = GetComponent<AudioSource>(); audio && audio->Clip() && !GameData::Settings::IsSoundsTurnedOff())
    audio->Play();
}

void HeroFollowerProjectile::OnTriggerEnter2D(Collider2D& other) {
  if (Monster* monster = FollowerTargets::LiveMonsterOf(other)) Attack(*monster);
}

void HeroFollowerProjectile::Attack(Monster& monster) {
  // The companion may have gone (a reset) while its shot was in the air.
  if (Follower* follower = _follower.Get()) follower->Attack(&monster);
}

}  // namespace korvath
