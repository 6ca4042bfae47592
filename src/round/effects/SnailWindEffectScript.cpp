/*
 * Turns recent point gains into a particle rate. Update adds each rise in the score to a bonus
 * that drains by one a second, then scales the capped bonus to the emission rate. When the player
 * is dead it deactivates its own object, which also ends these updates.
 */
#include "round/effects/SnailWindEffectScript.h"

#include <algorithm>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(SnailWindEffectScript);

namespace {
constexpr float kMostBonus = 70;  // recent points at which the wind blows its hardest
constexpr float kMostRate = 400;  // particles a second then
}  // namespace

void SnailWindEffectScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Player", Player);
}

void SnailWindEffectScript::Start() { _particles = GetComponent<ParticleSystem>(); }

void SnailWindEffectScript::Update() {
  if (Player && Player->IsDead) {
    GetGameObject().SetActive(false);
    return;
  }
  _curPoints = static_cast<float>(static_cast<int32_t>(GameController::Points));
  if (_curPoints > _prevPoints) {
    _pointsBonus += _curPoints - _prevPoints;
    _prevPoints = _curPoints;
  }
  if (_pointsBonus > 0) _pointsBonus -= Time::DeltaTime();
  // Capping after the drain lets a large gain show at full strength in the same frame.
  _pointsBonus = std::min(_pointsBonus, kMostBonus);
  // A bonus of 35 gives 35 * 400 / 70 = 200 particles a second. The drain can leave the bonus
  // slightly below zero, hence the floor.
  if (_particles) _particles->SetRate(std::max(_pointsBonus, 0.0f) * kMostRate / kMostBonus);
}

}  // namespace korvath
