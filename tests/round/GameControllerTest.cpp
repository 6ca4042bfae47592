/*
 * Drives the round director through phases, revives, game over, scores, lent helmets and the
 * princess's rescue and theft. Whatever the director has to find when it wakes goes into the store
 * before Boot, which instantiates it and runs one frame. After that the cases write its class-wide
 * state directly, call its methods or step frames, and read the outcome back from the director and
 * from the store.
 */
#include <gtest/gtest.h>

#include "core/StoreFixture.h"
#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataFollowers.h"
#include "core/data/GameDataResources.h"
#include "core/settings/GameSettings.h"
#include "level/WorldName.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routines.h"
#include "platform/scene/Scene.h"
#include "platform/time/TrustedClock.h"
#include "round/CharacterController.h"
#include "round/Frames.h"
#include "round/GameController.h"

namespace korvath {
namespace {

// Each case is one launch of the game in a child process on a fresh store, as the round director keeps its
// state class-wide.
class GameControllerTest : public StoreFixture {
 protected:
  // The session count has to be stored before the director is instantiated, since it decides how
  // the round begins: 0 gives the tutorial in phase 0, 5 an ordinary round in phase 1. The borders
  // 40, 90 and 140 in the template are the ones the point values in the cases are chosen around.
  static GameController& Boot(int sessions) {
    GameSettings::SetGameSessionsAmount(sessions);
    ContentErrors faults;
    Templates::Define("test/exclam", R"(<object name="Exclam"><ExclamScript/></object>)", faults);
    GameObject* made = Templates::Define("test/round", R"(<object name="GameController">
  <GameController PhaseBorders="40, 90, 140" PointsToChest="50" PointsToScroll="100" PointsToThirdPlanObj="30"
                  PointsToThirdPlanObjVolcano="60" Exclam="test/exclam" _piggyBankEarnedGoldMultiplier="1.5"
                  _piggyBankId="piggy_bank"/>
</object>)",
                                         faults);
    EXPECT_TRUE(faults.All().empty());
    GameController& round = *Instantiate(*made).GetComponent<GameController>();
    Frames(1);
    return round;
  }
  static void Points(int points) { GameController::Points = points; }
};

TEST_F(GameControllerTest, ThePhaseRisesOneStepAFramePastEachBorderAndTheLastBorderMovesOn) {
  Launch([] {
    GameController& round = Boot(0);
    EXPECT_TRUE(round.IsTutorial) << "a first launch arms the tutorial round";
    EXPECT_TRUE(GameController::isGameStarted);
    EXPECT_EQ(GameController::Phase().Value(), 0);
    // 95 is past the borders 40 and 90 at once but short of 140, so two steps are due and need two
    // frames.
    Points(95);
    Frames(1);
    EXPECT_EQ(GameController::Phase().Value(), 1) << "one step a frame";
    Frames(1);
    EXPECT_EQ(GameController::Phase().Value(), 2);
    // 141 passes the last border, 140, which then stands at 240. The phase must hold at 2 however
    // many frames follow.
    Points(141);
    Frames(3);
    EXPECT_EQ(GameController::Phase().Value(), 2) << "the last phase stays; its border moves by 100";
    // Just past the moved border of 240, so it is crossed a second time, again without a third
    // phase.
    Points(241);
    Frames(1);
    EXPECT_EQ(GameController::Phase().Value(), 2);
  });
}

TEST_F(GameControllerTest, AReturningPlayerStartsInPhaseOneAfterEveryReset) {
  Launch([] {
    GameController& round = Boot(5);
    EXPECT_FALSE(round.IsTutorial);
    EXPECT_EQ(GameController::Phase().Value(), 1);
    // From phase 1, 150 points are past the border at 90 and raise the phase to 2, so the reset
    // has both a phase and points to take back.
    Points(150);
    Frames(2);
    round.GameReset();
    EXPECT_EQ(GameController::Phase().Value(), 1);
    EXPECT_EQ(GameController::Points.Decoded(), 0);
    EXPECT_FALSE(round.isGameOver);
  });
}

TEST_F(GameControllerTest, AReviveIsOfferedOnlyPastPhaseOneAndAfterEnoughRounds) {
  struct Case {
    int sessions, phase;
    bool offered;
  };
  // The first case fails on the phase alone and the last on the session count alone, so each
  // condition is shown to be needed by itself.
  for (Case c : {Case{5, 1, false}, Case{5, 2, true}, Case{1, 2, false}}) {
    Launch([c] {
      GameController& round = Boot(c.sessions);
      GameController::isGameStarted = true;
      // No frame runs between this and OfferRevive, so the phase set here is the one it judges by,
      // although the points are still those of a new round.
      GameController::Phase().SetValue(c.phase);
      round.OfferRevive();
      // The round stops running either way; only when no revive is offered is it also over at
      // once.
      EXPECT_EQ(round.isGameOver, !c.offered) << c.sessions << " sessions, phase " << c.phase;
      EXPECT_FALSE(GameController::isGameStarted);
      if (!c.offered) return;
      round.OnRevive();
      EXPECT_TRUE(GameController::isGameStarted) << "the round goes on";
      EXPECT_EQ(GameController::Phase().Value(), c.phase);
    });
  }
}

TEST_F(GameControllerTest, GameOverMergesTheRoundsCoinsWithThePiggyBankBonus) {
  Launch([] {
    GameData::Resources::Coins().SetValue(10);
    GameData::Characters::Unlock("piggy_bank");
    GameController& round = Boot(5);
    GameController::isGameStarted = true;
    // Added to what the counter already holds, so that exactly 57 are earned in this round. The
    // multiplier of 1.5 pays half of those on top, 28.5 rounded down to 28, and the 10 already in
    // the wallet earn no bonus: 10 + 57 + 28 = 95.
    GameController::Coins = GameController::Coins + 57;
    round.OnGameOver(true);
    EXPECT_TRUE(round.isGameOver);
    EXPECT_EQ(GameData::Resources::Coins().Value().Decoded(), 10 + 57 + 28) << "floor(57 x 0.5) more";

    GameController::Coins = 5;  // spent meanwhile: the wallet is never lowered
    round.GameReset();
    EXPECT_EQ(GameData::Resources::Coins().Value().Decoded(), 95);
  });
}

TEST_F(GameControllerTest, OnlyABetterScoreIsStored) {
  Launch([] {
    GameController& round = Boot(5);
    Points(300);
    EXPECT_TRUE(round.ScoreApply());
    EXPECT_EQ(GameData::GetWorldHighscore(WorldName::Summerland), 300);
    // The first call has already stored 300, so this one compares the score with itself.
    EXPECT_FALSE(round.ScoreApply()) << "equal is not better";
    Points(12);
    EXPECT_FALSE(round.ScoreApply());
    EXPECT_EQ(GameData::GetWorldHighscore(WorldName::Summerland), 300);
  });
}

TEST_F(GameControllerTest, AStoredHelmetNoLongerListedFallsBackToTheDefaultOneAtStartAndReset) {
  Launch([this] {
    GameData::Characters::SetSelectedCharacterId("helmet_taken_out");
    GameController& round = Boot(5);
    ASSERT_FALSE(GameSettings::CharactersList().empty());
    const std::string& first = GameSettings::CharactersList().front()->Id;
    ASSERT_NE(GameController::PlayerCharacter(), nullptr) << "a round can still start";
    EXPECT_EQ(GameController::PlayerCharacter()->Id, first);
    round.GameReset();
    Frames(1);
    ASSERT_NE(GameController::PlayerCharacter(), nullptr);
    EXPECT_EQ(GameController::PlayerCharacter()->Id, first);
    // Two messages in all across the boot and the reset; one more failed lookup would add a third
    // and fail the case.
    EXPECT_EQ(errors, (std::vector<std::string>(2, "Not found characterId: helmet_taken_out")));
    errors.clear();
  });
}

TEST_F(GameControllerTest, ATestDriveLendsTheHelmetUntilAResetFindsItsRoundsUsedUp) {
  Launch([] {
    GameController& round = Boot(5);
    const auto& list = GameSettings::CharactersList();
    // Both ids are copied, so they stay valid whatever the resets do. The lent helmet is the fifth
    // in the list, which must be at least that long, and differs from the default first one.
    const std::string first = list.front()->Id, lent = list.at(4)->Id;
    round.StartTestDrive(lent);
    EXPECT_EQ(round.TestDriveCounter, GameSettings::NormalTestDriveCount());
    EXPECT_EQ(GameData::Characters::SelectedCharacterId(), lent);
    ASSERT_NE(GameController::PlayerCharacter(), nullptr);
    EXPECT_EQ(GameController::PlayerCharacter()->Id, lent) << "the round is reset in the lent helmet";
    // The counter is set by hand in place of playing the rounds. A reset at 1 keeps the helmet
    // lent; a reset at 0 ends the loan, locks the helmet again and puts the first one back in use.
    round.TestDriveCounter = 1;
    round.GameReset();
    EXPECT_TRUE(GameData::Characters::IsTestDriveActive()) << "a round is still to come";
    round.TestDriveCounter = 0;
    round.GameReset();
    EXPECT_FALSE(GameData::Characters::IsTestDriveActive());
    EXPECT_FALSE(GameData::Characters::IsUnlocked(lent) == SecureBoolean::True());
    EXPECT_TRUE(GameData::Characters::IsInUse(first));
    EXPECT_EQ(GameController::PlayerCharacter()->Id, first);
  });
}

TEST_F(GameControllerTest, ATestDriveLeftByAnEndedProcessIsEndedAtWake) {
  Launch([] {
    const std::string lent = GameSettings::CharactersList().at(4)->Id;
    // Together these three writes leave the store as a process that ended in mid-loan would: the
    // id recorded, the helmet unlocked and in use. They must precede Boot, as the clean-up happens
    // at wake.
    GameData::Characters::SetTestDriveCharacterId(lent);
    GameData::Characters::Unlock(lent);
    GameData::Characters::Use(lent);
    Boot(5);
    EXPECT_FALSE(GameData::Characters::IsTestDriveActive());
    EXPECT_FALSE(GameData::Characters::IsUnlocked(lent) == SecureBoolean::True());
  });
}

// The princess's first rescue ends its round as a death does, once, for the quests and the energy; after it the
// next rescue is an ordinary one that sends her home instead of ending the round again.
TEST_F(GameControllerTest, ThePrincesssFirstRescueFinishesItsRoundOnceAndOnlyTheFirstTime) {
  Launch([] {
    GameController& round = Boot(5);
    // Static because the handler is a lambda without captures, turned into a plain function
    // pointer by the plus sign, and so cannot reach a local variable.
    static int finished = 0;
    GameController::RoundFinished.Add(+[] { ++finished; });
    GameController::isGameStarted = true;
    GameController::Phase().SetValue(3);
    round.FollowerSaving();
    EXPECT_FALSE(round.PrincessSaved()) << "the first rescue stops the round";
    Frames(5 * 60 + 5);
    EXPECT_EQ(finished, 1) << "its reset finishes the round";
    EXPECT_FALSE(GameController::isGameStarted);
    EXPECT_TRUE(GameData::Followers::GetWasFollowerSaved(FollowerType::Princess));
    // The first rescue left the round stopped, so a running one in phase 3 is set up again for the
    // second.
    GameController::isGameStarted = true;
    GameController::Phase().SetValue(3);
    round.FollowerSaving();
    EXPECT_TRUE(round.PrincessSaved()) << "a second rescue sends her home";
    // Longer than the five seconds and five frames within which the first rescue finished its
    // round, so a second finish would show in the count.
    Frames(6 * 60);
    EXPECT_EQ(finished, 1);
  });
}

// Stolen after a long absence: her expired steal time stays, so that she does not count as with the player again,
// and an intro fly-by under way or paused at its block is over.
TEST_F(GameControllerTest, StealingThePrincessKeepsHerExpiredTimeAndEndsAnIntroUnderWay) {
  Launch([] {
    GameController& round = Boot(5);
    GameData::Followers::SetWasFollowerSaved(FollowerType::Princess, true);
    // One second in the past is already expired. The check below asks only whether a time is set,
    // which an expired one still is; clearing it would fail the case.
    GameData::Followers::SetPrincessNextStealTime(TrustedClock::Now().AddSeconds(-1));
    // All three flags are raised at once, so one call must clear the played, the playing and the
    // paused state alike.
    round.IsIntroPlayed = round.IsIntroPlaying = round.IsIntroPause = true;
    round.PrincessCheck();
    EXPECT_TRUE(GameData::Followers::IsPrincessStealTimeSet());
    EXPECT_FALSE(round.IsIntroPlayed);
    EXPECT_FALSE(round.IsIntroPlaying);
    EXPECT_FALSE(round.IsIntroPause);
  });
}

}  // namespace
}  // namespace korvath
