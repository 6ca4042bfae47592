#include "online/notifications/PushNotifications.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataQuests.h"
#include "core/settings/GameSettings.h"
#include "desktop/NotificationsStandIn.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/input/Device.h"
#include "platform/scene/Application.h"
#include "platform/scene/SceneFixture.h"
#include "platform/storage/Preferences.h"
#include "platform/time/ClockSource.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TrustedClock.h"
#include "windows/ChestSlot.h"

namespace korvath {
namespace {

// The manager as the gameplay scene authors it, on a stopped clock, with the notification plug-in's stand-in.
class PushNotificationsTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The manual clock goes in before the trusted clock is reset and before the manager exists, so
    // no time is taken from the real clock.
    ClockSource::Install(&_clock);
    TrustedClock::Reset();
    _folder = std::filesystem::temp_directory_path() /
              ("korvath-push-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(_folder);
    ASSERT_TRUE(Preferences::Open(_folder.string()));
    NotificationsStandIn::Install([](const std::string&, const std::string&) {});
    Templates::Clear();
    ContentErrors faults;
    GameObject* authored = Templates::Define("push_notifications", R"(
        <object name="PushNotifications">
          <PushNotifications _kingsChestSpawnIntervals="10, 20, 30, 40, 50, 60"
                             _getBackToGameNotificationDelay="7200" _getBackToGameNotificationRepeatPeriod="0"/>
        </object>)",
                                             faults);
    ASSERT_NE(authored, nullptr);
    _manager = Instantiate(*authored).GetComponent<PushNotifications>();
    ASSERT_NE(_manager, nullptr);
    Application::Connect();
  }
  void TearDown() override {
    NotificationsStandIn::Uninstall();
    Templates::Clear();
    SceneTest::TearDown();
    Preferences::Close();
    std::filesystem::remove_all(_folder);
    // The installed source points at a member of this fixture, so it must be taken out before the
    // fixture is destroyed. This comes after the scene's tear-down, whose objects may still ask
    // for the time.
    ClockSource::Install(nullptr);
    TrustedClock::Reset();
  }

  // Seconds from the device clock's now to when notification `id` fires; -1 when none is scheduled.
  static double FiresIn(int id) {
    // The tick difference is turned into a double before the division, which keeps fractions of a
    // second. A real delay is not expected to be negative, which leaves -1 free to mean "not
    // scheduled".
    const auto& scheduled = NotificationsStandIn::Scheduled();
    auto found = scheduled.find(id);
    if (found == scheduled.end()) return -1;
    return static_cast<double>(found->second.fireTicks - DeviceClock::UtcNow().TicksCount()) /
           DateTime::kTicksPerSecond;
  }
  // The lookup throws for an id that is not scheduled, so check FiresIn first.
  static std::string Text(int id) { return NotificationsStandIn::Scheduled().at(id).text; }

  ManualClock _clock{DateTime::FromDate(2026, 6, 15, 9, 0, 0).TicksCount()};
  PushNotifications* _manager = nullptr;
  std::filesystem::path _folder;
};

TEST_F(PushNotificationsTest, TheKingsRewardIntervalFollowsTheChestsCollected) {
  // The count is one-based into the six authored intervals: 1 takes the first (10) and 5 the fifth
  // (50). A count of 0 gives 0, and 9, past the end, stays at the last entry, 60.
  EXPECT_EQ(_manager->GetKingsChestSpawnInterval(0), 0);
  EXPECT_EQ(_manager->GetKingsChestSpawnInterval(1), 10);
  EXPECT_EQ(_manager->GetKingsChestSpawnInterval(5), 50);
  EXPECT_EQ(_manager->GetKingsChestSpawnInterval(9), 60);
}

TEST_F(PushNotificationsTest, TheThreeKingsRemindersTakeTheIntervalOfTheChestsCollected) {
  GameSettings::KingChestsAmount().SetValue(3);
  // A negative argument means "use the interval for the collected count": three chests give 30
  // seconds. The second reminder follows an hour after the first, and the third sits at 24 hours.
  // An argument of 5 replaces the interval, yet the total stays at three notices because the ids
  // are reused.
  _manager->ScheduleNotifications(-1);
  EXPECT_DOUBLE_EQ(FiresIn(0), 30);
  EXPECT_DOUBLE_EQ(FiresIn(1), 30 + 3600);
  EXPECT_DOUBLE_EQ(FiresIn(2), 86400);
  EXPECT_EQ(Text(0), "King has sent you a reward for your bravery");
  EXPECT_EQ(NotificationsStandIn::Scheduled().at(0).title, "Korvath");
  _manager->ScheduleNotifications(5);  // registering again replaces
  EXPECT_DOUBLE_EQ(FiresIn(0), 5);
  EXPECT_EQ(NotificationsStandIn::Scheduled().size(), 3u);
}

TEST_F(PushNotificationsTest, AnUnlockingChestSchedulesItsSlotsNoticeAndAnyOtherStateIsRefused) {
  GameData::LockedChests::SetLockedChestRarityBySlotIndex(2, LockedChestRarity::Rare);
  GameData::LockedChests::SetUnlockDateTime(2, TrustedClock::Now().AddSeconds(500));
  GameData::LockedChests::GetChestSlotState(2).SetValue(ChestSlot::SlotState::Occupied);
  _manager->TryScheduleLockedChestNotification(2);
  // TakeErrors also empties the error log, so the refusal is accounted for before the second
  // attempt.
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Unexpected chest slot state: 'Occupied'. Push won't be created."});
  EXPECT_TRUE(NotificationsStandIn::Scheduled().empty());

  GameData::LockedChests::GetChestSlotState(2).SetValue(ChestSlot::SlotState::UnlockInProgress);
  _manager->TryScheduleLockedChestNotification(2);
  // Slot 2 has notice id 7, and its delay comes from the unlock time set above.
  EXPECT_NEAR(FiresIn(7), 500, 0.001);
  EXPECT_EQ(Text(7), "Rare has been unlocked!");
  _manager->CancelLockedChestNotification(2);  // cancelling does nothing: the notice stays due
  EXPECT_EQ(NotificationsStandIn::Scheduled().count(7), 1u);
}

TEST_F(PushNotificationsTest, ANewQuestNoticeWaitsForAnEmptySlot) {
  // A quest id of 4 marks the slot as taken and -1 as empty. Only the empty slot gets a notice,
  // due at the time its next quest arrives; slot 1 has id 21.
  GameData::Quests::SetQuestId(1, 4);
  _manager->TryScheduleQuestNotification(1);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Prevented creation of a push for quest in progress!"});
  GameData::Quests::SetQuestId(1, -1);
  GameData::Quests::SetNextQuestDateTime(1, TrustedClock::Now().AddSeconds(100));
  _manager->TryScheduleQuestNotification(1);
  EXPECT_NEAR(FiresIn(21), 100, 0.001);
  EXPECT_EQ(Text(21), "You have received a new quest!");
}

TEST_F(PushNotificationsTest, OnlyAPauseOfMoreThanAnHourCallsThePlayerBack) {
  Device::SetPaused(true);
  // The limit is exclusive: a pause of exactly 3600 seconds schedules nothing and 3601 does. The
  // notice is due 7200 seconds, the authored delay, after the return, not after the start of the
  // pause.
  _clock.Advance(3600);
  Device::SetPaused(false);
  EXPECT_EQ(FiresIn(4), -1);
  Device::SetPaused(true);
  _clock.Advance(3601);
  Device::SetPaused(false);
  EXPECT_DOUBLE_EQ(FiresIn(4), 7200);
  EXPECT_EQ(Text(4), "Your Princess needs you, get back to the game!");
}

}  // namespace
}  // namespace korvath
