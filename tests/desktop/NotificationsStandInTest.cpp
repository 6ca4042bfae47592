/*
 * Checks the desktop table of scheduled notifications, filled through the game's own Android
 * notifier. Registering puts an entry under its id, and each call to Frame compares the due times
 * with the device clock and hands what is due to the notice callback. The clock is moved by hand,
 * so no test waits for real time.
 */
#include "desktop/NotificationsStandIn.h"

#include <gtest/gtest.h>

#include "online/notifications/AndroidLocalPushNotifier.h"
#include "platform/time/ClockSource.h"
#include "platform/time/DeviceClock.h"

namespace korvath {
namespace {

class NotificationsStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClockSource::Install(&_clock);
    NotificationsStandIn::Install(
        [this](const std::string& title, const std::string& text) { _notices.push_back(title + ": " + text); });
    _notifier.Initialize();
  }
  void TearDown() override {
    NotificationsStandIn::Uninstall();
    // Detaches the manual clock, which is a member of this fixture and is destroyed with it.
    ClockSource::Install(nullptr);
  }

  // Counts from the manual clock's present reading; a negative number gives a time already past.
  DateTime In(double seconds) const { return DeviceClock::Now().AddSeconds(seconds); }

  ManualClock _clock{DateTime::FromDate(2026, 12, 29, 12, 0, 0).TicksCount()};
  AndroidLocalPushNotifier _notifier;
  std::vector<std::string> _notices;
};

TEST_F(NotificationsStandInTest, ATableByIdWithReplaceAndCancel) {
  EXPECT_EQ(NotificationsStandIn::Channels(), std::vector<std::string>{"KorvathDefaultChannelId"});
  _notifier.RegisterNotification(PushNotificationId::LockedChest2Unlocked, "Rare has been unlocked!", In(60), 0);
  _notifier.RegisterNotification(PushNotificationId::LockedChest2Unlocked, "Epic has been unlocked!", In(90), 0);
  _notifier.RegisterNotification(PushNotificationId::EnergyRestoredCompletely, "Energy", In(30), 0);
  // Three registrations leave two entries, because the second chest notice replaces the first
  // under the same id.
  ASSERT_EQ(NotificationsStandIn::Scheduled().size(), 2u);
  // The table's key is the number of the enumerator, 7 for this chest.
  const auto& chest = NotificationsStandIn::Scheduled().at(7);
  EXPECT_EQ(chest.text, "Epic has been unlocked!");
  EXPECT_EQ(chest.title, "Korvath");
  EXPECT_EQ(chest.channel, "KorvathDefaultChannelId");
  _notifier.CancelNotification(PushNotificationId::EnergyRestoredCompletely);
  EXPECT_EQ(NotificationsStandIn::Scheduled().count(30), 0u);
}

TEST_F(NotificationsStandInTest, ANotificationThatFallsDueIsShownOnceOnTheDeviceClock) {
  _notifier.RegisterNotification(PushNotificationId::NewQuest0Available, "You have received a new quest!", In(60), 0);
  _notifier.RegisterNotification(PushNotificationId::GetBackToGameNotification, "Come back", In(-5), 0);
  NotificationsStandIn::Frame();
  // A time five seconds in the past is not dropped: the notice is shown at the next frame.
  EXPECT_EQ(_notices, std::vector<std::string>{"Korvath: Come back"});
  _clock.Advance(59);
  NotificationsStandIn::Frame();
  EXPECT_EQ(_notices.size(), 1u);
  // The clock now stands exactly at the due time, 60 s after registration, and that is already
  // enough. The second Frame shows nothing more, as a shown entry leaves the table.
  _clock.Advance(1);
  NotificationsStandIn::Frame();
  NotificationsStandIn::Frame();
  EXPECT_EQ(_notices, (std::vector<std::string>{"Korvath: Come back", "Korvath: You have received a new quest!"}));
  EXPECT_TRUE(NotificationsStandIn::Scheduled().empty());
  EXPECT_EQ(NotificationsStandIn::Shown().size(), 2u);
}

}  // namespace
}  // namespace korvath
