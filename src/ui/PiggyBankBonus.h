#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"
#include "ui/DisplayableComponent.h"

namespace korvath {

class Label;

/// The piggy bank's extra coins at a round's end: shown for a while, then gone by itself.
class PiggyBankBonus final : public DisplayableComponent {
 public:
  void SetBonus(int amount);
  /// Shows the pop-up and hides it again after its display time; a new showing starts that time afresh.
  void Show() override;

  void Describe(Fields& fields) override;

 private:
  float _displayTime = 2;
  Ref<Label> _bonusCountLabel;
  RoutineHandle _hideHandle;
};

}  // namespace korvath
