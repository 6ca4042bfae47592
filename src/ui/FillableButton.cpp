/*
 * Turns a progress value into a fill amount, a full flag and the button's look. Writing the
 * progress raises ProgressOnChanged, which sets the flag, whose own change raises
 * IsFilledOnChanged. Initialize must run before these links work, while OnEnable also applies both
 * handlers directly.
 */
#include "ui/FillableButton.h"

#include "core/CoroutinesHolder.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

FillableButton::FillableButton()
    : _isFilled(std::make_unique<Observable<bool>>(false)), _progress(std::make_unique<ObservableSingle>(0.0f)) {}

void FillableButton::Describe(Fields& fields) {
  ButtonComponent::Describe(fields);
  fields("_fillImage", _fillImage);
  fields("_iconAnimator", _iconAnimator).Optional();
  fields("_buttonAnimator", _buttonAnimator).Optional();
  fields("_additionalButton", _additionalButton).Optional();
}

void FillableButton::Initialize() {
  // A repeated call returns here, so the handlers are not subscribed twice.
  if (_initialized) return;
  _initialized = true;
  _isFilled->Changed.Add(this, &FillableButton::IsFilledOnChanged);
  _progress->Changed.Add(this, &FillableButton::ProgressOnChanged);
}

bool FillableButton::IsFull() {
  Update();
  return _isFilled->Value();
}

void FillableButton::SetState(int state) {
  // The state is dropped while the object is inactive, so OnEnable sends it again.
  if (_buttonAnimator && GetGameObject().ActiveInHierarchy()) _buttonAnimator->SetInteger("State", state);
}

void FillableButton::ProgressOnChanged(float value) {
  if (_fillImage) _fillImage->SetFillAmount(value);
  // 0.99 leaves the flag false; 1.0 and anything above set it.
  _isFilled->SetValue(value >= 1.0f);
}

void FillableButton::IsFilledOnChanged(bool flag) {
  if (flag) {
    SetIsInteractable(true);
    if (_iconAnimator) _iconAnimator->SetEnabled(true);
    // A button that fills right after emptying would otherwise have its icon animator switched off
    // by the pending routine.
    CoroutinesHolder::Stop(_animationReseter);
    SetState(0);
  } else {
    SetState(1);
    SetIsInteractable(false);
    if (_iconAnimator) {
      _iconAnimator->SetEnabled(true);
      // The animator needs one enabled frame to apply the replayed state; disabling it on the next
      // frame then holds the icon still.
      _iconAnimator->Play(_iconAnimator->CurrentStateName(), true);
      Ref<korvath::Animator> icon = _iconAnimator;
      CoroutinesHolder::NextFrame(_animationReseter, [icon] {
        if (icon) icon->SetEnabled(false);
      });
    }
  }
  if (_additionalButton) _additionalButton->GetGameObject().SetActive(flag);
}

void FillableButton::OnEnable() {
  ProgressOnChanged(_progress->Value());
  // Called directly because the flag may not have changed since the object was last active.
  IsFilledOnChanged(_isFilled->Value());
  SetState(_isFilled->Value() ? 0 : 1);
  Update();
  if (_additionalButton) _additionalButton->Clicked.Add(this, &FillableButton::OnAdditionalButtonClick);
}

void FillableButton::OnDisable() {
  if (_additionalButton) _additionalButton->Clicked.Remove(this, &FillableButton::OnAdditionalButtonClick);
}

void FillableButton::OnAdditionalButtonClick() { OnButtonClick(); }

void FillableButton::OnDestroy() {
  ButtonComponent::OnDestroy();
  _isFilled->Changed.Remove(this, &FillableButton::IsFilledOnChanged);
  _progress->Changed.Remove(this, &FillableButton::ProgressOnChanged);
}

}  // namespace korvath
