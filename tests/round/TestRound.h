#pragma once
#include <string>

#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"

namespace korvath {

/// A round director for tests, with the tuning of the main scene and any `tuning` attributes more, and `children`
/// (XML objects) under it.
inline GameObject* DefineTestRound(ContentErrors& faults, const std::string& children = "",
                                   const std::string& tuning = "") {
  Templates::Define("test/exclam", R"(<object name="Exclam"><ExclamScript/></object>)", faults);
  return Templates::Define("test/round",
                           R"(<object name="GameController">
  <GameController PhaseBorders="40, 90" PointsToChest="50" PointsToScroll="100" PointsToThirdPlanObj="30"
                  PointsToThirdPlanObjVolcano="60" Exclam="test/exclam" _piggyBankEarnedGoldMultiplier="1.5"
                  _piggyBankId="piggy_bank" )" +
                               tuning + "/>\n" + children + "</object>",
                           faults);
}

}  // namespace korvath
