#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/support/AnimationCurve.h"

namespace korvath {

/// Eases the game's time scale down to a target along an authored curve, and back to 1. Reached through
/// `Instance`, which it sets when it starts.
class SlowMotionController final : public Component {
 public:
  /// The scene's controller, set when it starts; empty before that.
  static inline Ref<SlowMotionController> Instance;

  /// Eases the scale down to `scale`; with `isAutoStoped`, restores it `time` seconds of game time later.
  void DecreaseTimeScale(float scale, bool isAutoStoped, float time);
  void RestoreTimeScale();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  AnimationCurve _curve;
  float _targetScale = 1;
  bool _scalingDown = false;
  bool _restoring = false;
  float _scalingTime = 0.5f;
  float _scalingTimer = 0;
  float _timeScale = 1;
  float _scaleDelta = 0;
  float _restoringTime = 0.5f;
};

}  // namespace korvath
