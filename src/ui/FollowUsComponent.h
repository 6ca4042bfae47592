#pragma once
#include "platform/scene/Ref.h"
#include "platform/text/SystemLanguage.h"
#include "ui/DisplayableComponent.h"

namespace korvath {

class Button;

/// The game-over screen's three follow-us buttons, which stay hidden: they are deactivated whenever the
/// component is enabled and at every change of language. Its own click handlers do nothing; the authored
/// buttons ask the social networks manager to open their group. The screen never shows the component and
/// deactivates it when it hides.
class FollowUsComponent final : public DisplayableComponent {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;

 private:
  void HideButtons();
  void LanguageOnChanged(SystemLanguage language);
  void FacebookButtonOnClick() {}
  void VkButtonOnClick() {}
  void WeiboButtonOnClick() {}

  Ref<korvath::Button> _facebookButton;
  Ref<korvath::Button> _vkButton;
  Ref<korvath::Button> _weiboButton;
};

}  // namespace korvath
