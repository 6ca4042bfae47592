/*
 * Shows and hides a window's GameObject, with an optional animator, back-button handler and
 * covered panel. An animated hide leaves the object active until the animation completes, so Show
 * and Hide share _hideWindowHandle to keep a late deactivation from hitting a reopened window.
 * Subclasses that override Awake or OnDestroy must call these versions, or the close button is not
 * connected and released.
 */
#include "ui/Window.h"

#include "core/CoroutinesHolder.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"

namespace korvath {

// A plain window of the kit: shown, hidden and closed by its button, with nothing else to do.
KORVATH_COMPONENT(Window);

void Window::Describe(Fields& fields) {
  fields("_closeButton", _closeButton).Optional();
  fields("_windowAnimator", _windowAnimator).Optional();
  fields("_coveredPanel", _coveredPanel).Optional();
}

void Window::Awake() {
  if (_closeButton) _closeButton->Click.Add(this, &Window::OnCloseClick);
}

void Window::OnDestroy() {
  if (_closeButton) _closeButton->Click.Remove(this, &Window::OnCloseClick);
}

void Window::Show() {
  GetGameObject().SetActive(true);
  if (auto* handler = GetGameObject().GetComponent<BackButtonHandler>()) handler->Register();
  // If the window is reopened while its hide animation is still running, the pending callback
  // would switch it off again.
  CoroutinesHolder::Stop(_hideWindowHandle);
  if (_windowAnimator) _windowAnimator->Play("Show", true);
  if (_coveredPanel) _coveredPanel->SetAlpha(0);
}

void Window::Hide(bool immediately) {
  if (_coveredPanel) _coveredPanel->SetAlpha(1);
  if (auto* handler = GetGameObject().GetComponent<BackButtonHandler>()) handler->Unregister();
  // Without an animator there is no completion to wait for, so even an unhurried hide switches the
  // object off at once.
  if (immediately || !_windowAnimator) {
    GetGameObject().SetActive(false);
  } else {
    _windowAnimator->Play("Hide", true);
    Ref<GameObject> target(&GetGameObject());
    CoroutinesHolder::AfterNewAnimationComplete(_hideWindowHandle, *_windowAnimator, [target] {
      if (target) target->SetActive(false);
    });
  }
  Closed.Invoke(*this);
}

void Window::OnCloseClick(ButtonComponent& /*buttonComponent*/) { Hide(false); }

}  // namespace korvath
