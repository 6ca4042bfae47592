#pragma once
#include <memory>

#include "core/Observable.h"
#include "platform/canvas/PointerHandlers.h"
#include "ui/DisplayableComponent.h"

namespace korvath {

/// An on/off switch: a click flips it (with the click sound) unless it is not interactive; the animator on its
/// own object mirrors the state in its boolean "IsOn".
class ToggleComponent : public DisplayableComponent, public PointerClickHandler {
 public:
  Observable<ToggleComponent, bool>& State();
  bool IsInteractive() const { return _isInteractive; }
  void SetIsInteractive(bool interactive) { _isInteractive = interactive; }

  void OnPointerClick() final;
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  virtual void SwitchState();

 private:
  void StateOnChanged(ToggleComponent& owner, bool flag);

  bool _isOn = false;
  Ref<korvath::Animator> _animator;
  std::unique_ptr<Observable<ToggleComponent, bool>> _state;
  bool _isInteractive = true;
};

}  // namespace korvath
