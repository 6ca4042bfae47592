#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"
#include "platform/support/AnimationCurve.h"

namespace korvath {

class Animator;
class CanvasImage;
class GameObject;
class Label;
class Slider;
class TextLocalizator;

/// After the hero's death, how far the round got toward the next companion that can still be rescued: a bar from
/// the hero's picture to the companion's fills up to the round's points along an authored curve, the hero's
/// marker then falls and the points are written under it. Never shown in the adventure worlds.
class RoundProgressView final : public Component {
 public:
  static RoundProgressView* Instance() { return _instance.Get(); }

  void Show(int points);
  void Hide();
  bool IsUpdating() const { return _isUpdating; }
  bool IsShown() const;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  static inline Ref<RoundProgressView> _instance;

  Ref<GameObject> _roundProgressView;
  Ref<GameObject> _hero;
  Ref<Label> _pointsLable;
  Ref<Slider> _slider;
  AnimationCurve _curve;
  Ref<CanvasImage> _finishTarget;
  Ref<TextLocalizator> _finishText;
  bool _isUpdating = false;
  RoutineHandle _fillDelay;  // the fill starts a moment after the view shows; a hide in between cancels it
  float _updateTime = 1;
  float _updateTimer = 0;
  int _points = 0;
  int _finishPoints = 0;
};

}  // namespace korvath
