#pragma once
#include "ui/ButtonComponent.h"

namespace korvath {

/// Casts the hero's active spell at a tap, without the hold; nothing unless the spell is ready.
class ScrollButton final : public ButtonComponent {
 private:
  void Awake() override;
  void OnDestroy() override;
  void ScrollButtonOnClick(ButtonComponent& button);
};

}  // namespace korvath
