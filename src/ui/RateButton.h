#pragma once
#include "ui/ButtonComponent.h"

namespace korvath {

/// The game-over screen's rate button: a click only hides it. The screen never shows it and deactivates it when
/// it hides; the store page is rated from the settings.
class RateButton final : public ButtonComponent {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RateButtonOnClick(ButtonComponent& button);
};

}  // namespace korvath
