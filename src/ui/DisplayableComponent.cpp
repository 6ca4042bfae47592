/*
 * Shows and hides an object through its animator, with one routine handle recording that a hide is
 * still running. Show and Hide both read that handle, so either may be called at any moment of the
 * other's animation.
 */
#include "ui/DisplayableComponent.h"

#include "core/CoroutinesHolder.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "ui/BackButtonHandler.h"

namespace korvath {

KORVATH_COMPONENT(DisplayableComponent);

void DisplayableComponent::Describe(Fields& fields) { fields("_showHideAnimator", _showHideAnimator).Optional(); }

void DisplayableComponent::Show() {
  GameObject& object = GetGameObject();
  // An active object whose hide is running passes this test, so its disappearance can be reversed.
  if (object.ActiveSelf() && !_hideButtonHandle.Running()) return;
  object.SetActive(true);
  if (auto* handler = object.GetComponent<BackButtonHandler>()) handler->Register();
  if (_showHideAnimator) _showHideAnimator->Play("Appearance", true);
  // Without this stop, the pending hide would still deactivate the object just shown.
  CoroutinesHolder::Stop(_hideButtonHandle);
}

void DisplayableComponent::Hide(bool immediate) {
  GameObject& object = GetGameObject();
  if (!object.ActiveSelf()) return;
  if (auto* handler = object.GetComponent<BackButtonHandler>()) handler->Unregister();
  if (immediate) {
    object.SetActive(false);
    CoroutinesHolder::Stop(_hideButtonHandle);
    return;
  }
  if (!_showHideAnimator) {
    Log::Error("Unable to play disappear animation on object: {}", object.Name());
    object.SetActive(false);
    return;
  }
  if (_hideButtonHandle.Running()) return;
  _showHideAnimator->Play("Disappearance", true);
  // The callback runs later, so it tests its own reference before touching the object.
  Ref<GameObject> target(&object);
  CoroutinesHolder::AfterNewAnimationComplete(_hideButtonHandle, *_showHideAnimator, [target] {
    if (target) target->SetActive(false);
  });
}

}  // namespace korvath
