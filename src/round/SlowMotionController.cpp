/*
 * Changes the global time scale over several frames. DecreaseTimeScale and RestoreTimeScale record
 * the start, distance and direction, and Update then applies the steps. Each of them clears the
 * other's flag, so at most one direction runs and the newer call wins, continuing from the scale
 * in force at that moment.
 */
#include "round/SlowMotionController.h"

#include "core/CoroutinesHolder.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(SlowMotionController);

void SlowMotionController::Describe(Fields& fields) {
  fields("_curve", _curve);
  fields("_scalingTime", _scalingTime).Above(0);
  fields("_restoringTime", _restoringTime).Above(0);
}

void SlowMotionController::Start() { Instance = this; }

void SlowMotionController::DecreaseTimeScale(float scale, bool isAutoStoped, float time) {
  Log::Info("DecreaseTimeScale");
  _restoring = false;
  _targetScale = scale;
  _scalingDown = true;
  _timeScale = Time::TimeScale();
  _scaleDelta = _timeScale - _targetScale;
  // A fresh slowdown starts at 0. At scale 0.6 with target 0.2 and a 0.5 second duration, the
  // timer starts at 0.5 * 0.4 / 0.8 = 0.25.
  _scalingTimer = 0;
  // Already slowed: go on from where the curve would be at this scale.
  if (Time::TimeScale() < 1) _scalingTimer = _scalingTime * (_timeScale - _targetScale) / (1 - _targetScale);
  if (isAutoStoped) {
    Ref<SlowMotionController> self(this);
    CoroutinesHolder::Instance().AfterSeconds(time, [self] {
      if (self) self->RestoreTimeScale();
    });
  }
}

void SlowMotionController::RestoreTimeScale() {
  Log::Info("RestoreTimeScale");
  _restoring = true;
  _scalingDown = false;
  _scalingTimer = 0;
  _timeScale = Time::TimeScale();
  // Coming back from 0.2 leaves 0.8 to regain.
  _scaleDelta = 1 - _timeScale;
  _targetScale = 1;
}

void SlowMotionController::Update() {
  if (_scalingDown) {
    _scalingTimer += Time::DeltaTime();
    // A step along the curve every frame, not an interpolation: the authored curve shapes the pace.
    _timeScale -= _scaleDelta * _curve.Evaluate(_scalingTimer / _scalingTime);
    Log::Info("_timeScale {}", _timeScale);
    Time::SetTimeScale(_timeScale);
    // Ends on whichever comes first, time or target, then sets the target itself so that an
    // overshooting step doesn't remain.
    if (_scalingTime <= _scalingTimer || _targetScale >= _timeScale) {
      _scalingDown = false;
      _scalingTimer = 0;
      Time::SetTimeScale(_targetScale);
      return;
    }
  }
  if (_restoring) {
    _scalingTimer += Time::DeltaTime();
    _timeScale += _scaleDelta * _curve.Evaluate(_scalingTimer / _scalingTime);
    Time::SetTimeScale(_timeScale);
    if (_scalingTimer >= _restoringTime || _targetScale <= _timeScale) {
      _restoring = false;
      _scalingTimer = 0;
      Time::SetTimeScale(1);
    }
  }
}

}  // namespace korvath
