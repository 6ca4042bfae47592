#pragma once
#include "progression/objectives/IObjectiveHandler.h"

namespace korvath {

/// Achieved each time the kill combo reaches the given length exactly.
class ObjectiveCompleteComboHandler final : public IObjectiveHandler {
 public:
  explicit ObjectiveCompleteComboHandler(int killingSpreeLength) : _killingSpreeLength(killingSpreeLength) {}
  ~ObjectiveCompleteComboHandler() override;
  void Activate(bool flag) override;

 private:
  void ComboPointsOnChanged(int points);

  int _killingSpreeLength;
};

}  // namespace korvath
