/*
 * Gives derived handlers one shared way to raise `ObjectiveAchieved`.
 */
#include "progression/objectives/IObjectiveHandler.h"

#include "core/ExtentionMethods.h"

namespace korvath {

void IObjectiveHandler::Achieve() { ExtentionMethods::SafeInvoke(ObjectiveAchieved); }

}  // namespace korvath
