/*
 * Looks through the quest slots whenever the button is shown and starts the blinking animation if
 * one of them holds a complete quest; a click hides the start menu before it opens the quests
 * window in interactive mode.
 */
#include "windows/quests/QuestsButton.h"

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsManager.h"
#include "ui/UIController.h"
#include "windows/quests/QuestsWindow.h"

namespace korvath {

KORVATH_COMPONENT(QuestsButton);

void QuestsButton::Initialize(UIController& uiController) { _uiController = Ref<UIController>(&uiController); }

void QuestsButton::OnEnable() { Click.Add(this, &QuestsButton::OnClick); }

void QuestsButton::OnDisable() { Click.Remove(this, &QuestsButton::OnClick); }

void QuestsButton::Show() {
  ButtonComponent::Show();
  // A slot can be null, and one complete quest is enough, so the loop ends at the first.
  for (const auto& model : QuestsManager::QuestsModels())
    if (model && model->IsComplete() && Animator()) {
      Animator()->Play("Blinking");
      return;
    }
}

void QuestsButton::OnClick(ButtonComponent& /*button*/) {
  if (!_uiController) return;
  _uiController->HideStartMenu();
  if (QuestsWindow* window = _uiController->QuestsWindow()) window->Show(true);
}

}  // namespace korvath
