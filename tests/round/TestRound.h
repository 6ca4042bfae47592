#pragma once
#include <string>

#include <gtest/gtest.h>

#include "core/Layers.h"
#include "core/settings/GameSettings.h"
#include "desktop/RecordingStandIn.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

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

/// Boots the test round, with `children` under it, on flat ground at y = -3 and starts it; the hero that the round
/// director placed (the default helmet's on fresh data). The haptic and share pulses are recorded.
inline CharacterController& BootFlatRound(const std::string& children = "") {
  Physics2D::ResetSettings();
  RecordingStandIn::Install();
  GameSettings::SetGameSessionsAmount(5);
  ContentErrors faults;
  GameObject* round = DefineTestRound(faults, children);
  EXPECT_TRUE(faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().Text());
  GameObject& ground = GameObject::Create("Ground");
  ground.SetLayer(Layer::Ground);
  ground.AddComponent<EdgeCollider2D>().SetPoints({{-50, -3}, {200, -3}});
  Instantiate(*round);
  for (int i = 0; i < 2; ++i) FrameLoop::RunFrame(1.0 / 60);
  EXPECT_NE(GameController::PlayerCharacter(), nullptr);
  GameController::isGameStarted = true;
  return *GameController::PlayerCharacter();
}

}  // namespace korvath
