/*
 * Takes a screenshot and, in the recorder's callback, opens the share window and marks the UI
 * active.
 */
#include "online/sharing/FramesRecorder.h"
#include "online/sharing/ShareLastMomentsWindow.h"
#include "round/GameController.h"
#include "ui/UIController.h"

namespace korvath {

void GameController::PrincessSaveShareScreen() {
  Ref<GameController> self(this);
  FramesRecorder::Instance().TakeScreenshot(
      [self] {
        // The capture may finish after this controller is gone.
        if (!self) return;
        if (self->_shareLastMomentsWindow) self->_shareLastMomentsWindow->Show(false, true);
        if (self->UIController) self->UIController->IsUiActive = true;
      },
      true);
}

}  // namespace korvath
