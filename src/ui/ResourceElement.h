#pragma once
#include "core/ResourceType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/support/AnimationCurve.h"

namespace korvath {

class RectTransform;

/// One icon of a reward fly-in: it flies from where it appeared to its counter's icon on real time (so it goes on
/// while the round is paused), credits its share of the reward there, raises `Arrived` and is gone.
class ResourceElement final : public Component {
 public:
  /// The element and the amount it credited.
  Event<ResourceElement&, int> Arrived;

  /// Sets what it carries and where it flies, starts the flight now and enables it.
  void Initialize(korvath::ResourceType resourceType, RectTransform& target, int actualResourceValue);

  korvath::RectTransform* RectTransform() const { return _rectTransform.Get(); }
  korvath::ResourceType ResourceType() const { return _resourceType; }
  int ResourceAmount() const { return _actualResourceValue; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;
  void Arrive();

  /// Distance per frame, by the seconds since the flight began.
  AnimationCurve _speedCurve;
  Ref<korvath::RectTransform> _targetRectTransform;
  Ref<korvath::RectTransform> _rectTransform;
  double _startTimestamp = 0;
  int _actualResourceValue = 0;
  korvath::ResourceType _resourceType = korvath::ResourceType::Coins;
};

}  // namespace korvath
