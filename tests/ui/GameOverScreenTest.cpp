/*
 * Plays two game-over screens in a row, the first with a new best and the second without, to check
 * that nothing of the first survives. Boot builds a round director and a screen from one template
 * and hands back pointers to both and to the restart button. The case sets the static Points
 * before each TryToActivate, which judges the round by them, and between rounds calls GameReset
 * and then Hide.
 */
#include <gtest/gtest.h>

#include "core/StoreFixture.h"
#include "core/settings/GameSettings.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "round/Frames.h"
#include "round/GameController.h"
#include "ui/GameOverScreen.h"

namespace korvath {
namespace {

// Each case is one launch in a child process on a fresh store, as the round director keeps its state class-wide.
class GameOverScreenTest : public StoreFixture {
 protected:
  struct Screen {
    GameController* round = nullptr;
    GameOverScreen* screen = nullptr;
    GameObject* restart = nullptr;
  };
  // The session count is set before the objects are instantiated, so they start with it. The
  // restart button is authored inactive, so finding it active later means that the screen showed
  // it.
  static Screen Boot(int sessions) {
    GameSettings::SetGameSessionsAmount(sessions);
    ContentErrors faults;
    Templates::Define("test/exclam", R"(<object name="Exclam"><ExclamScript/></object>)", faults);
    GameObject* made = Templates::Define("test/over", R"(<object name="Root">
  <object name="GameController">
    <GameController PhaseBorders="40, 90, 140" PointsToChest="50" PointsToScroll="100" PointsToThirdPlanObj="30"
                    PointsToThirdPlanObjVolcano="60" Exclam="test/exclam" _piggyBankEarnedGoldMultiplier="1.5"
                    _piggyBankId="piggy_bank"/>
  </object>
  <object name="GameOver">
    <GameOverScreen _restartButton="./Restart"/>
    <object name="Restart" active="false"><Button/><ButtonComponent _button="."/></object>
  </object>
</object>)",
                                         faults);
    EXPECT_TRUE(faults.All().empty());
    GameObject& root = Instantiate(*made);
    Frames(1);
    Screen built;
    built.round = root.GetTransform().Find("GameController")->GetGameObject().GetComponent<GameController>();
    built.screen = root.GetTransform().Find("GameOver")->GetGameObject().GetComponent<GameOverScreen>();
    built.restart = &root.GetTransform().Find("GameOver/Restart")->GetGameObject();
    return built;
  }
};

TEST_F(GameOverScreenTest, ANewBestOfOneRoundDoesNotCarryIntoTheNextRoundsScreen) {
  Launch([] {
    Screen over = Boot(11);
    // The store is fresh, so 50 is a best; the 10 of the next round is below it.
    GameController::Points = 50;
    over.screen->TryToActivate();  // a new best: no offers
    Frames(30);
    EXPECT_TRUE(over.restart->ActiveSelf());

    // Play again, and the next round ends without a new best; the player taps play again at once.
    over.round->GameReset();
    over.screen->Hide(true);
    GameController::Points = 10;
    over.screen->TryToActivate();
    // No frame runs between activating and hiding, so whatever the screen had scheduled is still
    // pending when it is hidden.
    over.round->GameReset();
    over.screen->Hide(true);
    // As many frames as brought the button up the first time, so a leftover showing would have had
    // time to appear.
    Frames(30);
    EXPECT_FALSE(over.restart->ActiveSelf()) << "no button of the last screen comes up over the menu";
  });
}

}  // namespace
}  // namespace korvath
