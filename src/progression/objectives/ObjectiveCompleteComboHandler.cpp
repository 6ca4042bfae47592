/*
 * Listens to changes of the combo points and reports an achievement when they equal the wanted
 * length.
 */
#include "progression/objectives/ObjectiveCompleteComboHandler.h"

#include "ui/Combo.h"

namespace korvath {

// Stops listening, so that the event keeps no pointer to a destroyed handler.
ObjectiveCompleteComboHandler::~ObjectiveCompleteComboHandler() { Activate(false); }

void ObjectiveCompleteComboHandler::Activate(bool flag) {
  if (flag)
    Combo::Points().Changed.Add(this, &ObjectiveCompleteComboHandler::ComboPointsOnChanged);
  else
    Combo::Points().Changed.Remove(this, &ObjectiveCompleteComboHandler::ComboPointsOnChanged);
}

void ObjectiveCompleteComboHandler::ComboPointsOnChanged(int points) {
  // Equality, not "at least": for length 5, the points 4, 5, 6 achieve once.
  if (points == _killingSpreeLength) Achieve();
}

}  // namespace korvath
