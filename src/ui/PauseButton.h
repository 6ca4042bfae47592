#pragma once
#include "ui/ButtonComponent.h"

namespace korvath {

/// The in-round pause: it stops the world's clock and opens the settings window as the pause window; closing
/// that window resumes.
class PauseButton final : public ButtonComponent {
 private:
  void Awake() override;
  void OnDestroy() override;
  void PauseButtonOnClick(ButtonComponent& button);
};

}  // namespace korvath
