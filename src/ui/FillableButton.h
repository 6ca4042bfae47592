#pragma once
#include <memory>

#include "core/Observable.h"
#include "ui/ButtonComponent.h"

namespace korvath {

class CanvasImage;

/// A button that shows a progress between 0 and 1 in a fill image and can be clicked only when full. Subclasses
/// write the progress in their per-frame step; the filled flag follows from it alone. An optional second button
/// raises the same `Click` and shows only while the button is full.
class FillableButton : public ButtonComponent {
 public:
  FillableButton();
  /// Subscribes the fill's handlers; the owner calls it once before use.
  virtual void Initialize();
  /// Runs the per-frame step once so the progress is fresh, then answers.
  bool IsFull();
  korvath::Button* AdditionalButton() const { return _additionalButton.Get(); }

  void Describe(Fields& fields) override;

 protected:
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override = 0;
  virtual void OnAdditionalButtonClick();
  virtual void IsFilledOnChanged(bool flag);
  virtual void ProgressOnChanged(float value);

  ObservableSingle& Progress() { return *_progress; }
  korvath::Animator* ButtonAnimator() const { return _buttonAnimator.Get(); }

 private:
  void SetState(int state);

  Ref<CanvasImage> _fillImage;
  Ref<korvath::Animator> _iconAnimator;
  Ref<korvath::Animator> _buttonAnimator;
  Ref<korvath::Button> _additionalButton;
  std::unique_ptr<Observable<bool>> _isFilled;
  std::unique_ptr<ObservableSingle> _progress;
  RoutineHandle _animationReseter;
  bool _initialized = false;
};

}  // namespace korvath
