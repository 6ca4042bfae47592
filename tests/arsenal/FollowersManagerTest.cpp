// The followers' keeper over a stopped clock: when an intro is due, what a rescue stores, the princess's steal
// timer, and who stands ready in the scene. Each case is one launch in a child process on a fresh store, with the
// real follower catalogue.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "arsenal/followers/Follower.h"
#include "arsenal/followers/FollowersManager.h"
#include "core/PlayerPrefs.h"
#include "core/StoreFixture.h"
#include "core/data/GameDataFollowers.h"
#include "core/data/GameDataResources.h"
#include "desktop/NotificationsStandIn.h"
#include "online/notifications/PushNotificationId.h"
#include "platform/scene/GameObject.h"
#include "platform/time/ClockSource.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TrustedClock.h"

namespace korvath {
namespace {

// Steal timeout in seconds that Run gives the manager. Cases advance the clock by 100 to stay
// inside it and by kTimeout + 1 to get just past it.
constexpr float kTimeout = 600;

class FollowersManagerTest : public StoreFixture {
 protected:
  // One clock for the whole process, built at its first use at 09:00:00 UTC on 15 June 2026. It
  // starts on a whole second, so texts written to the second lose nothing and the "now" case
  // compares exactly.
  static ManualClock& Clock() {
    static ManualClock clock(DateTime::FromDate(2026, 6, 15, 9, 0, 0, DateTimeKind::Utc).TicksCount());
    return clock;
  }
  // Runs a body against a fresh manager inside one launch. The body and the folder's path are
  // captured by value, so the launch does not lean on Run's own variables.
  void Run(const std::function<void(FollowersManager&)>& body) {
    Launch([body, folder = _folder.string()] {
      // The manual clock goes in before the trusted clock is reset and opened on the store's
      // folder, so the trusted time is built on it from the start. The manager is created last,
      // when time and notifications are both in place.
      ClockSource::Install(&Clock());
      TrustedClock::Reset();
      TrustedClock::Open(folder);
      NotificationsStandIn::Install([](const std::string&, const std::string&) {});
      FollowersManager& manager = GameObject::Create("Followers").AddComponent<FollowersManager>();
      manager.PrincessStealTimeout = kTimeout;
      body(manager);
      NotificationsStandIn::Uninstall();
      ClockSource::Install(nullptr);
    });
  }
  // Marks followers as saved straight in the game data, without the manager's Saving. Cases that
  // need the princess's steal time call CheckFollowers afterwards, which sets it a full timeout
  // ahead.
  static void Rescue(std::initializer_list<FollowerType> types) {
    for (FollowerType type : types) GameData::Followers::SetWasFollowerSaved(type, true);
  }
  // Measured on the trusted clock, while the intro time goes by the device clock. The result is
  // negative once the steal time has passed.
  static double StealSecondsLeft() {
    return DateTime::TotalSeconds(GameData::Followers::PrincessNextStealTime() - TrustedClock::Now());
  }
};

// No follower is saved during the table, so there CheckFollowers must agree with IsIntroTime on
// each row. Text that cannot be read as a time counts as due, just like a missing key.
TEST_F(FollowersManagerTest, AnIntroIsDueWhileItsTimeHasComeAndOneOfTheFiveIsMissing) {
  Run([](FollowersManager& manager) {
    const DateTime now = DeviceClock::Now();
    struct Case {
      const char* what;
      std::optional<std::string> stored;
      bool due;
    };
    const Case cases[] = {
        {"never stored", std::nullopt, true},
        {"one second ahead", FollowersManager::IntroTimeText(now.AddSeconds(1)), false},
        {"now", FollowersManager::IntroTimeText(now), true},
        {"a day ago", FollowersManager::IntroTimeText(now.AddDays(-1)), true},
        {"unreadable", "soon", true},
        {"a month that is none", "13/01/2026 10:00:00", true},
    };
    for (const Case& c : cases) {
      if (c.stored)
        PlayerPrefs::SetString("NextIntroTime", *c.stored);
      else
        PlayerPrefs::DeleteKey("NextIntroTime");
      EXPECT_EQ(FollowersManager::IsIntroTime(), c.due) << c.what;
      EXPECT_EQ(manager.CheckFollowers(), c.due) << c.what;
    }
    // The balloon is only ever bought: with the other five at hand no intro is due, whatever the time says.
    PlayerPrefs::DeleteKey("NextIntroTime");
    // The key is gone, so the time alone would make an intro due. Four of the five leave the
    // answer true; adding the elf turns it false, which shows that both conditions are needed.
    Rescue({FollowerType::Princess, FollowerType::Fay, FollowerType::Falcon, FollowerType::Wizard});
    EXPECT_TRUE(manager.CheckFollowers()) << "the elf is still missing";
    Rescue({FollowerType::Elf});
    EXPECT_FALSE(manager.CheckFollowers());
  });
}

// Month comes first and hours run to 24: 7 March at 17:04:09 is "03/07/2026 17:04:09". Parsing
// must give the same moment back and refuse trailing text such as " PM".
TEST_F(FollowersManagerTest, TheStoredIntroTimeIsTheInvariantDeviceClockText) {
  const DateTime at = DateTime::FromDate(2026, 3, 7, 17, 4, 9);
  EXPECT_EQ(FollowersManager::IntroTimeText(at), "03/07/2026 17:04:09");
  EXPECT_EQ(FollowersManager::ParseIntroTime("03/07/2026 17:04:09"), at);
  EXPECT_FALSE(FollowersManager::ParseIntroTime("03/07/2026 17:04:09 PM").has_value());
}

TEST_F(FollowersManagerTest, ARescueStoresItsFollowerTheStealTimeAndAnIntroDueNow) {
  Run([this](FollowersManager& manager) {
    // Phase 4 has no follower, so it must report the error and leave both stored times unset. It
    // runs before phase 3, because a successful rescue would fill in those same values.
    manager.Saving(4);
    EXPECT_EQ(errors, std::vector<std::string>{"Unable to find follower data for phase: 4"});
    EXPECT_FALSE(PlayerPrefs::HasKey("NextIntroTime")) << "nothing is stored for a phase without a follower";
    EXPECT_FALSE(GameData::Followers::IsPrincessStealTimeSet());

    manager.Saving(3);
    EXPECT_TRUE(GameData::Followers::GetWasFollowerSaved(FollowerType::Princess));
    EXPECT_NEAR(StealSecondsLeft(), kTimeout, 0.01);
    // Comparing the texts exactly works because the clock does not move between Saving and this
    // line.
    EXPECT_EQ(PlayerPrefs::GetString("NextIntroTime"), FollowersManager::IntroTimeText(DeviceClock::Now()));
    const auto& scheduled = NotificationsStandIn::Scheduled();
    ASSERT_TRUE(scheduled.contains(static_cast<int>(PushNotificationId::PrincessStolenNotification)));
  });
}

// With the first check at second 0, the steal time is 600. The check at 100 moves it to 700, so
// 600 are left again. Advancing 601 more reaches 701, one second past it, and the last check must
// leave it there at about -1.
TEST_F(FollowersManagerTest, EveryCheckWhileSheIsThereMovesHerStealTimeOn) {
  Run([](FollowersManager& manager) {
    Rescue({FollowerType::Princess});
    manager.CheckFollowers();
    Clock().Advance(100);
    manager.CheckFollowers();
    EXPECT_NEAR(StealSecondsLeft(), kTimeout, 0.01);
    Clock().Advance(kTimeout + 1);
    EXPECT_FALSE(GameData::Followers::GetIsFollowerAvailable(FollowerType::Princess)) << "stolen";
    manager.CheckFollowers();
    EXPECT_LT(StealSecondsLeft(), 0) << "a stolen princess's time is not moved on";
  });
}

TEST_F(FollowersManagerTest, OnlyTheAvailableFollowersStandReadyAndAResetBuildsThemAfresh) {
  Run([](FollowersManager& manager) {
    manager.ResetFollowers();
    EXPECT_TRUE(manager.Followers().empty());
    Rescue({FollowerType::Princess});
    manager.CheckFollowers();
    manager.ResetFollowers();
    ASSERT_EQ(manager.Followers().size(), 1u);
    // The raw pointer is kept for its address. After the next ResetFollowers it is compared but no
    // longer read, since that call replaces the followers.
    const Follower* first = manager.Followers().front().Get();
    EXPECT_EQ(first->FollowerType(), FollowerType::Princess);
    EXPECT_FALSE(first->Enabled()) << "a built follower waits switched off";
    manager.ResetFollowers();
    ASSERT_EQ(manager.Followers().size(), 1u);
    EXPECT_NE(manager.Followers().front().Get(), first);
    Clock().Advance(kTimeout + 1);
    manager.ResetFollowers();
    EXPECT_TRUE(manager.Followers().empty()) << "a stolen princess is not rebuilt";
  });
}

// Bought with exactly its price the follower is the player's and no star is left; one short buys nothing. A
// princess bought back after she was stolen is with the player again: the purchase gives her a new steal time.
TEST_F(FollowersManagerTest, APurchaseTakesExactlyThePriceAndAStolenPrincessStaysBought) {
  // The princess is saved, given a steal time and then lost by passing it, so the purchase starts
  // from a stolen follower and not from one never met.
  Run([](FollowersManager& manager) {
    FollowersData::DictionaryElement princess;
    princess._key = FollowerType::Princess;
    princess._value._price = 5;
    Rescue({FollowerType::Princess});
    manager.CheckFollowers();
    Clock().Advance(kTimeout + 1);
    ASSERT_FALSE(GameData::Followers::GetIsFollowerAvailable(FollowerType::Princess));

    // Four stars against a price of five: the purchase is refused, the stars stay at 4 and she
    // stays unavailable.
    GameData::Resources::Stars().SetValue(4);
    EXPECT_FALSE(manager.Purchase(princess));
    EXPECT_EQ(static_cast<int32_t>(GameData::Resources::Stars()), 4);
    EXPECT_FALSE(GameData::Followers::GetIsFollowerAvailable(FollowerType::Princess));

    GameData::Resources::Stars().SetValue(5);
    // The test drive is of another follower, the elf, so its end shows that buying clears the
    // drive whichever follower was on trial.
    GameData::Followers::SetTestDriveFollowerType(FollowerType::Elf);
    EXPECT_TRUE(manager.Purchase(princess));
    EXPECT_EQ(static_cast<int32_t>(GameData::Resources::Stars()), 0);
    EXPECT_TRUE(GameData::Followers::GetIsFollowerAvailable(FollowerType::Princess));
    EXPECT_NEAR(StealSecondsLeft(), kTimeout, 0.01);
    EXPECT_FALSE(GameData::Followers::TestDriveFollowerType().has_value()) << "buying ends a test drive";
    ASSERT_EQ(manager.Followers().size(), 1u) << "she stands ready again";
  });
}

}  // namespace
}  // namespace korvath
