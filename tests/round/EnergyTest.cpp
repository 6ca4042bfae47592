#include <gtest/gtest.h>

#include <cmath>

#include "core/StoreFixture.h"
#include "core/data/GameDataResources.h"
#include "core/settings/GameSettings.h"
#include "desktop/NotificationsStandIn.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/time/ClockSource.h"
#include "platform/time/TrustedClock.h"
#include "round/GameController.h"

namespace korvath {
namespace {

// Each launch is a child process on the same store and a stopped clock that the case moves by hand: the
// round director wakes on what the last launch left, as it does when the game is opened again.
class EnergyTest : public StoreFixture {
 protected:
  static const DateTime& Start() {
    static const DateTime start = DateTime::FromDate(2026, 6, 15, 9, 0, 0, DateTimeKind::Utc);
    return start;
  }
  static ManualClock& Clock() {
    static ManualClock clock(Start().TicksCount());
    return clock;
  }
  /// Runs `body` in a fresh launch whose clocks stand `seconds` after the start (the device's may then be set).
  void At(double seconds, const std::function<void()>& body) {
    Launch([seconds, body, folder = _folder.string()] {
      Clock().Advance(seconds);
      ClockSource::Install(&Clock());
      TrustedClock::Reset();
      TrustedClock::Open(folder);  // one boot: the trusted clock keeps its anchor from launch to launch
      NotificationsStandIn::Install([](const std::string&, const std::string&) {});
      body();
      NotificationsStandIn::Uninstall();
      ClockSource::Install(nullptr);
    });
  }
  static GameController& Wake() {
    ContentErrors faults;
    Templates::Define("test/exclam", R"(<object name="Exclam"><ExclamScript/></object>)", faults);
    GameObject* made = Templates::Define("test/round", R"(<object name="GameController">
  <GameController PhaseBorders="40, 90, 140" PointsToChest="50" PointsToScroll="100" PointsToThirdPlanObj="30"
                  PointsToThirdPlanObjVolcano="60" Exclam="test/exclam" _piggyBankEarnedGoldMultiplier="1.5"
                  _piggyBankId="piggy_bank" _energyRestoredKey="Energy restored"/>
</object>)",
                                         faults);
    EXPECT_TRUE(faults.All().empty());
    return *Instantiate(*made).GetComponent<GameController>();
  }
  static int Energy() { return GameData::Resources::Energy().Value().Decoded(); }
  static double SecondsToNextPoint() {
    const auto next = GameData::Resources::NextEnergyRestoreTime();
    return next ? DateTime::TotalSeconds(*next - TrustedClock::UtcNow()) : NAN;
  }
  static double Period() { return GameSettings::EnergyRestorePeriod(); }
};

TEST_F(EnergyTest, SpendingFromFullStartsOnePeriodAndTheLastPointClearsTheTime) {
  At(0, [] {
    Wake();
    const int cap = GameSettings::MaxEnergyCount();
    GameData::Resources::Energy().SetValue(cap);
    EXPECT_FALSE(GameData::Resources::NextEnergyRestoreTime().has_value());
    GameData::Resources::Energy().SetValue(cap - 1);
    EXPECT_NEAR(SecondsToNextPoint(), Period(), 0.01);
    GameData::Resources::Energy().SetValue(cap - 2);
    EXPECT_NEAR(SecondsToNextPoint(), Period(), 0.01) << "a point still to come keeps its time";
  });
  At(2 * Period() + 1, [] {
    Wake();
    EXPECT_EQ(Energy(), GameSettings::MaxEnergyCount());
    EXPECT_FALSE(GameData::Resources::NextEnergyRestoreTime().has_value()) << "full: nothing is due";
  });
}

// Away for two periods and a bit: the points of the whole periods are paid once, at the first launch, and the
// next one comes when the running period ends, not again at the next update or launch.
TEST_F(EnergyTest, EnergyEarnedWhileAwayIsPaidOnce) {
  At(0, [] {
    Wake();
    GameData::Resources::Energy().SetValue(GameSettings::MaxEnergyCount());
    GameData::Resources::Energy().SetValue(1);
    GameData::Resources::SetNextEnergyRestoreTime(TrustedClock::UtcNow().AddSeconds(Period()));
  });
  const double away = 2 * Period() + 100;  // 1,300 s with a period of 600
  At(away, [] {
    Wake();
    EXPECT_EQ(Energy(), 3);
    EXPECT_NEAR(SecondsToNextPoint(), Period() - 100, 0.01);
    GameController::UpdateEnergy();
    GameController::RoundFinished.Invoke();
    EXPECT_EQ(Energy(), 3) << "nothing is paid twice";
  });
  At(away + 1, [] {
    Wake();
    EXPECT_EQ(Energy(), 3) << "nor at the next launch";
  });
}

// A boot where something asks for the energy before the round director has woken (the adventures portal when it
// is enabled first): the director's own update pays the time away once, and nothing is paid again.
TEST_F(EnergyTest, AnUpdateBeforeTheDirectorWakesPaysNothingTwice) {
  At(0, [] {
    Wake();
    GameData::Resources::Energy().SetValue(GameSettings::MaxEnergyCount());
    GameData::Resources::Energy().SetValue(1);
    GameData::Resources::SetNextEnergyRestoreTime(TrustedClock::UtcNow().AddSeconds(Period()));
  });
  const double away = 2 * Period() + 100;
  At(away, [] {
    GameController::UpdateEnergy();
    Wake();
    EXPECT_EQ(Energy(), 3);
    EXPECT_NEAR(SecondsToNextPoint(), Period() - 100, 0.01);
  });
}

TEST_F(EnergyTest, MovingOnlyTheDeviceClockGrantsNothing) {
  At(0, [] {
    Wake();
    GameData::Resources::Energy().SetValue(GameSettings::MaxEnergyCount());
    GameData::Resources::Energy().SetValue(2);
  });
  At(1, [] {
    Clock().SetUtcTicks(Start().AddDays(3).TicksCount());
    Wake();
    GameController::UpdateEnergy();
    EXPECT_EQ(Energy(), 2);
  });
}

}  // namespace
}  // namespace korvath
