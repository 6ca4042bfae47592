/*
 * Checks how a HeartsPanel counts hearts from a single stored moment, the time at which the supply
 * is full again. Each Revive pushes that moment one _recoveryTime of 600 seconds further, and
 * RequestHearts takes one heart off the maximum of 3 for every period still begun. InLaunch gives
 * each case a panel, a clock to move by hand and the buy dialog.
 */
#include "ui/HeartsPanel.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/StoreFixture.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/time/ClockSource.h"
#include "platform/time/TrustedClock.h"

namespace korvath {
namespace {

// The supply is one stored moment on the trusted clock, which the case moves by hand.
class HeartsPanelTest : public StoreFixture {
 protected:
  // The manual clock is installed before TrustedClock is reset and opened, so that it starts from
  // the manual time. The clock is a local, so it is uninstalled before it goes out of scope. The
  // body and folder are captured by value.
  void InLaunch(const std::function<void(HeartsPanel&, ManualClock&, GameObject&)>& body) {
    Launch([body, folder = _folder.string()] {
      ManualClock clock(DateTime::FromDate(2026, 6, 15, 9, 0, 0, DateTimeKind::Utc).TicksCount());
      ClockSource::Install(&clock);
      TrustedClock::Reset();
      TrustedClock::Open(folder);
      ContentErrors faults;
      GameObject* made = Templates::Define("test/hearts", R"(<object name="Hearts">
  <HeartsPanel _recoveryTime="600" _format="{1:D2}:{2:D2}" _maxHeart="3" _buyHeartsConfirmationDialog="./Buy"/>
  <object name="Buy" active="false"/>
</object>)",
                                           faults);
      ASSERT_TRUE(faults.All().empty());
      GameObject& object = Instantiate(*made);
      GameObject* buy =
          object.GetTransform().Find("Buy") ? &object.GetTransform().Find("Buy")->GetGameObject() : nullptr;
      ASSERT_NE(buy, nullptr);
      body(*object.GetComponent<HeartsPanel>(), clock, *buy);
      ClockSource::Install(nullptr);
    });
  }
};

TEST_F(HeartsPanelTest, AnUntouchedSupplyHasFiveWhateverItsSize) {
  InLaunch([](HeartsPanel& panel, ManualClock&, GameObject&) {
    EXPECT_EQ(panel.RequestHearts(), 5);
    EXPECT_EQ(panel.CurHearts, 5);
  });
}

TEST_F(HeartsPanelTest, SpentHeartsComeBackOnePeriodAtATime) {
  InLaunch([](HeartsPanel& panel, ManualClock& clock, GameObject&) {
    // The first spend counts from the full 3, not from the 5 shown for an untouched supply, and
    // leaves 2.
    panel.Revive();
    EXPECT_EQ(panel.RequestHearts(), 2);
    panel.Revive();
    EXPECT_EQ(panel.RequestHearts(), 1);  // more than one period to go
    // Two spends put the full moment 1200 seconds ahead. After 599, 601 remain, still two begun
    // periods, so 1 heart; after 2 more, 599 remain, one period, so 2 hearts.
    clock.Advance(599);
    EXPECT_EQ(panel.RequestHearts(), 1);
    clock.Advance(2);
    EXPECT_EQ(panel.RequestHearts(), 2);
    clock.Advance(600);
    EXPECT_EQ(panel.RequestHearts(), 3);
    // The moment passed a second ago. Adding the period to it instead of to the present would
    // leave 599 seconds, so both would read 2 here.
    panel.Revive();  // from a moment in the past: one period from now
    EXPECT_EQ(panel.RequestHearts(), 2);
  });
}

TEST_F(HeartsPanelTest, AnEmptySupplyOffersToBuyAndARestoreFillsIt) {
  InLaunch([](HeartsPanel& panel, ManualClock&, GameObject& buy) {
    panel.Revive();
    panel.Revive();
    // With a heart left the dialog stays closed; only the call at 0 opens it. CurHearts is read
    // without RequestHearts, so the calls before it must have brought it up to date.
    panel.BuyHearts();
    EXPECT_EQ(panel.CurHearts, 1);
    EXPECT_FALSE(buy.ActiveSelf());
    panel.Revive();
    panel.BuyHearts();
    EXPECT_EQ(panel.CurHearts, 0);
    EXPECT_TRUE(buy.ActiveSelf());
    panel.RestoreHearts();
    EXPECT_EQ(panel.RequestHearts(), 3);
  });
}

}  // namespace
}  // namespace korvath
