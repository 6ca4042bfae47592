/*
 * Follows the player and turns a smoothed combo value into sparkles and a light ray. While the
 * player lives, Update moves the effect and refreshes the combo; it then shows or hides the light
 * as the value crosses 1, and sets the particle rate last. The effect destroys itself when the
 * player is gone.
 */
#include "round/effects/BlessEffectScript.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/effects/CompanionMotion.h"

namespace korvath {

KORVATH_COMPONENT(BlessEffectScript);

namespace {
constexpr float kMostRate = 300;  // sparkles a second at a full combo
}  // namespace

void BlessEffectScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Player", Player).Optional();
  fields("MaxCombo", MaxCombo).Above(0);
  fields("_particles", _particles);
  fields("LightRay", LightRay);
}

void BlessEffectScript::Start() {
  if (LightRay) _lightRayAnim = LightRay->GetComponent<Animator>();
}

void BlessEffectScript::SetRate() {
  // With a MaxCombo of 10, a combo of 5 gives 5 * 300 / 10 = 150 a second.
  if (_particles) _particles->SetRate(_curCombo * kMostRate / MaxCombo);
}

void BlessEffectScript::Update() {
  if (!Player || !Player->CachedTransform()) {
    Destroy(GetGameObject());
    return;
  }
  if (!Player->IsDead) {
    GetTransform().SetPosition(Player->CachedTransform()->Position());
    _curCombo = CompanionMotion::SmoothedCombo(_curCombo, Time::DeltaTime(), MaxCombo);
    if (!_isLightAppeared && _curCombo > 1) {
      _isLightAppeared = true;
      if (_lightRayAnim) _lightRayAnim->Play("Appear", true);
      if (_particles) _particles->GetGameObject().SetActive(true);
    }
  }
  if (_isLightAppeared) {
    SetRate();
    // Death is tested separately because the combo is no longer updated then and could stay above
    // 1. A value of exactly 1 neither shows nor hides the light.
    if (_curCombo < 1 || Player->IsDead) {
      if (_particles) _particles->GetGameObject().SetActive(false);
      _isLightAppeared = false;
      if (_lightRayAnim) _lightRayAnim->Play("Hide", true);
    }
  }
  SetRate();
}

}  // namespace korvath
