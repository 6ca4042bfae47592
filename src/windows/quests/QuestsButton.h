#pragma once
#include "platform/scene/Ref.h"
#include "ui/ButtonComponent.h"

namespace korvath {

class UIController;

/// The start screen's quests button: it opens the quests window over the hidden start menu, and blinks while a
/// quest waits for its reward.
class QuestsButton final : public ButtonComponent {
 public:
  void Initialize(UIController& uiController);
  void Show() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick(ButtonComponent& button);

  Ref<UIController> _uiController;
};

}  // namespace korvath
