/*
 * Captures the princess's rescue for sharing and takes in the server's answer to a highscore
 * upload. The capture finishes in a callback, which opens the share window and then turns back on
 * the UI that `FirstPrSavingReset` switched off. An answer that is empty or names an unknown world
 * changes nothing.
 */
#include "core/data/GameData.h"
#include "core/texts/TextLocalizator.h"
#include "level/WorldName.h"
#include "online/server/ServerModels.h"
#include "online/sharing/FramesRecorder.h"
#include "online/sharing/ShareLastMomentsWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "round/GameController.h"
#include "ui/UIController.h"

namespace korvath {

void GameController::PrincessSaveShareScreen() {
  Ref<GameController> self(this);
  FramesRecorder::Instance().TakeScreenshot(
      [self] {
        // The director may be gone by the time the screenshot is ready, so the callback tests its
        // reference first.
        if (!self) return;
        if (self->_shareLastMomentsWindow) self->_shareLastMomentsWindow->Show(false, true, self->_rescuePoints);
        if (self->UIController) self->UIController->IsUiActive = true;
      },
      true);
}

void GameController::OnReceivedSetHighscoreResponse(std::optional<SetHighscoreResponseModel> model) {
  if (!model) return;
  const std::optional<WorldName> world = ParseEnum<WorldName>(model->WorldName.value_or(""));
  if (!world) {
    Log::Error("Requested value '{}' was not found.", model->WorldName.value_or(""));
    return;
  }
  GameData::SetWorldHighscore(*world, model->SetValue);
  if (UIController && UIController->BestScore())
    UIController->BestScore()->SetParams({std::to_string(model->SetValue)});
}

}  // namespace korvath
