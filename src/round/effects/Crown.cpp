/*
 * Moves a crown over its hero each frame and scales it by the combo. Update destroys the crown if
 * the hero is gone, pins it to him as a child while he slides, and otherwise runs the free motion
 * from CompanionMotion. The smoothed combo and the vertical speed live in fields because each
 * frame builds on the last.
 */
#include "round/effects/Crown.h"

#include <algorithm>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/effects/CompanionMotion.h"

namespace korvath {

KORVATH_COMPONENT(Crown);

void Crown::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Character", Character).Optional();
  fields("FollowSpeed", FollowSpeed);
  fields("Speed", Speed);
  fields("Acceleration", Acceleration).AtLeast(0);
  fields("MaxCombo", MaxCombo).Above(0);
  fields("CrownSprite", CrownSprite);
  fields("_particles", _particles).Optional();
  fields("_offset", _offset);
  fields("_downhillOffset", _downhillOffset);
}

void Crown::Start() {
  if (CrownSprite) _baseCrownScale = CrownSprite->GetTransform().LocalScale();
}

void Crown::Update() {
  if (!Character) {
    Destroy(GetGameObject());
    return;
  }
  Transform& transform = GetTransform();
  Transform* hero = Character->CachedTransform();
  if (!hero) return;
  if (Character->Sliding) {
    if (!_isDownhillPosition) {
      // Done once: as a child the crown follows the hero's transform by itself, so later sliding
      // frames return without work.
      transform.SetParent(hero, false);
      transform.SetLocalPosition(_downhillOffset);
      transform.SetLocalScale({1, 1});
      _isDownhillPosition = true;
    }
    return;
  }
  const float dt = Time::DeltaTime();
  // The fall is dt a frame, one point a second: with the combo back at 0, a full 10 drains in ten
  // seconds.
  _curCombo = CompanionMotion::SmoothedCombo(_curCombo, dt, MaxCombo);
  if (_particles) _particles->SetActive(_curCombo > 1);
  // Scaled from the size saved in Start, since scaling the current size would compound; 5 of 10
  // gives a factor of 1.5.
  if (CrownSprite) CrownSprite->GetTransform().SetLocalScale(_baseCrownScale * (1 + _curCombo / MaxCombo));

  const glm::vec3 at = transform.Position();
  const float aim = hero->Position().x;
  const float x = at.x + CompanionMotion::HorizontalSpeed(at.x != aim, FollowSpeed, aim, at.x, Speed) * dt;
  const float y = CompanionMotion::Seated(*Character, at, _offset.y, Acceleration, _curVertSpeed, dt);
  transform.SetPosition({x, y, at.z});
}

}  // namespace korvath
