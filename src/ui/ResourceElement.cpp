/*
 * Steps a reward icon towards its counter and pays its amount into the stored currency only on
 * arrival. Awake leaves the component disabled, and Initialize supplies the target, amount and
 * start time and enables it. Update then moves it until it is close enough and hands over to
 * Arrive, which credits, notifies and destroys.
 */
#include "ui/ResourceElement.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/EnumText.h"
#include "core/HapticFeedback.h"
#include "core/Observable.h"
#include "core/data/GameDataResources.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(ResourceElement);

namespace {
constexpr float kArrivalDistance = 25;

void LightImpact() { HapticFeedback::Trigger(HapticType::ImpactLight); }
void Credit(ObservableSecureInt32& wallet, int amount) { wallet.SetValue(static_cast<int32_t>(wallet) + amount); }
}  // namespace

void ResourceElement::Describe(Fields& fields) { fields("_speedCurve", _speedCurve); }

void ResourceElement::Awake() {
  // No flight until it is told where to.
  SetEnabled(false);
  _rectTransform = GetGameObject().GetComponent<korvath::RectTransform>();
  LightImpact();
}

// Awake must have run before this, since its SetEnabled(false) would otherwise stop the flight
// that begins here.
void ResourceElement::Initialize(korvath::ResourceType resourceType, korvath::RectTransform& target,
                                 int actualResourceValue) {
  _resourceType = resourceType;
  _targetRectTransform = &target;
  _actualResourceValue = actualResourceValue;
  _startTimestamp = Time::RealNow();
  SetEnabled(true);
}

void ResourceElement::Update() {
  if (!_targetRectTransform) return;
  Transform& transform = GetTransform();
  const glm::vec3 offset = _targetRectTransform->GetTransform().Position() - transform.Position();
  const float distance = glm::length(offset);
  // An icon already on its target has no direction, and dividing by its zero distance would spoil
  // the position.
  if (distance > 0) {
    // The cap prevents overshooting: with 30 left and a curve value of 50, the icon moves 30 and
    // lands on the target.
    const float step = std::min(distance, _speedCurve.Evaluate(static_cast<float>(Time::RealNow() - _startTimestamp)));
    transform.SetPosition(transform.Position() + offset / distance * step);
  }
  // Measured again after the move, so the step that brings the icon within 25 also pays it out.
  if (glm::length(_targetRectTransform->GetTransform().Position() - transform.Position()) < kArrivalDistance) Arrive();
}

void ResourceElement::Arrive() {
  switch (_resourceType) {
    case korvath::ResourceType::Stars: Credit(GameData::Resources::Stars(), _actualResourceValue); break;
    case korvath::ResourceType::Crowns: Credit(GameData::Resources::Crowns(), _actualResourceValue); break;
    case korvath::ResourceType::Coins:
      UIController::AddCoin(_actualResourceValue);
      Credit(GameData::Resources::Coins(), _actualResourceValue);
      break;
    default:
      Log::Error("Unexpected resource type: {}", EnumText(_resourceType));
      Destroy(GetGameObject());
      return;
  }
  // Listeners run after the wallet has grown and before the element is destroyed, so they can
  // still read it.
  Arrived.Invoke(*this, _actualResourceValue);
  LightImpact();
  Destroy(GetGameObject());
}

}  // namespace korvath
