/*
 * Keeps a group of social buttons hidden while tying its handlers to their clicks and to the
 * language setting. Enabling the component and changing the language both lead to HideButtons, the
 * one place that touches the buttons' visibility.
 */
#include "ui/FollowUsComponent.h"

#include "core/texts/LocalizationText.h"
#include "platform/canvas/Button.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(FollowUsComponent);

void FollowUsComponent::Describe(Fields& fields) {
  DisplayableComponent::Describe(fields);
  fields("_facebookButton", _facebookButton);
  fields("_vkButton", _vkButton);
  fields("_weiboButton", _weiboButton);
}

void FollowUsComponent::Awake() {
  // All three buttons must be assigned by now, as they are used here without a test.
  _facebookButton->Clicked.Add(this, &FollowUsComponent::FacebookButtonOnClick);
  _vkButton->Clicked.Add(this, &FollowUsComponent::VkButtonOnClick);
  _weiboButton->Clicked.Add(this, &FollowUsComponent::WeiboButtonOnClick);
  LocalizationText::Language().Changed.Add(this, &FollowUsComponent::LanguageOnChanged);
}

void FollowUsComponent::OnDestroy() {
  // At teardown a button may already be gone, so each is tested before its handler is removed.
  if (_facebookButton) _facebookButton->Clicked.Remove(this, &FollowUsComponent::FacebookButtonOnClick);
  if (_vkButton) _vkButton->Clicked.Remove(this, &FollowUsComponent::VkButtonOnClick);
  if (_weiboButton) _weiboButton->Clicked.Remove(this, &FollowUsComponent::WeiboButtonOnClick);
  LocalizationText::Language().Changed.Remove(this, &FollowUsComponent::LanguageOnChanged);
}

void FollowUsComponent::OnEnable() { HideButtons(); }

void FollowUsComponent::LanguageOnChanged(SystemLanguage /*language*/) { HideButtons(); }

void FollowUsComponent::HideButtons() {
  // The list holds pointers to the fields, so one loop serves all three and skips an empty one.
  for (const Ref<korvath::Button>* button : {&_facebookButton, &_vkButton, &_weiboButton})
    if (*button) (*button)->GetGameObject().SetActive(false);
}

}  // namespace korvath
