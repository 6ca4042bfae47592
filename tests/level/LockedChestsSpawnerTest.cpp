#include "level/LockedChestsSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/StoreFixture.h"
#include "core/data/GameDataLockedChests.h"
#include "core/settings/GameSettings.h"
#include "level/ChestSpawn.h"
#include "level/LevelController.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/time/ClockSource.h"
#include "platform/time/Time.h"
#include "platform/time/TrustedClock.h"
#include "round/GameController.h"
#include "windows/LockedChestsDescriptions.h"

namespace korvath {
namespace {

// The authored chest table in Summerland at the round's first phase, where a common chest's coefficient is 0.5
// and its probability 30; each case is a launch of its own on a fresh store, with a clock that stands still.
class LockedChestsSpawnerTest : public StoreFixture {
 protected:
  static ManualClock& Clock() {
    static ManualClock clock(DateTime::FromDate(2026, 6, 15, 9, 0, 0, DateTimeKind::Utc).TicksCount());
    return clock;
  }
  void Run(const std::function<void(LockedChestsSpawner&)>& body) {
    Launch([body, folder = _folder.string()] {
      ClockSource::Install(&Clock());
      TrustedClock::Reset();
      TrustedClock::Open(folder);
      Random::Seed(5);
      GameSettings::SetGameSessionsAmount(2);
      LevelController::CurrentWorldName().SetValue(WorldName::Summerland);
      GameController::Phase().SetValue(0);
      ContentErrors faults;
      GameObject* spawner = Templates::Define(
          "test/locked_chests_spawner",
          R"(<object><LockedChestsSpawner _minRequiredSession="2" _maxTutorialChestsCount="1"/></object>)", faults);
      ASSERT_NE(spawner, nullptr);
      body(*Instantiate(*spawner).GetComponent<LockedChestsSpawner>());
      ClockSource::Install(nullptr);
    });
  }
  // Game time moves on; the trusted clock does not.
  static void Play(double seconds) {
    for (double t = 0; t < seconds; t += Time::kMaxDeltaTime) FrameLoop::RunFrame(Time::kMaxDeltaTime);
  }
  static const GameObject* Template(LockedChestRarity kind) {
    return (*LockedChestsDescriptions::Instance())[kind]->ChestTemplate().Get();
  }
  static void TutorialChestsDone() {
    GameData::LockedChests::SetGatheredLockedChestsCountByRarity(LockedChestRarity::Tutorial, 1);
  }
  // Every kind reached a slot `secondsAgo`, on the trusted clock.
  static void LastInSlot(double secondsAgo) {
    for (LockedChestRarity kind : kLockedChestRarities)
      GameData::LockedChests::SetPreviousSpawnDateTime(kind, TrustedClock::Now().AddSeconds(-secondsAgo));
  }
  // How many of `requests` hand out a chest of `kind` (and none of another), with 40 s of play after each one.
  static int Draws(LockedChestsSpawner& spawner, LockedChestRarity kind, int requests) {
    int drawn = 0;
    for (int i = 0; i < requests; ++i) {
      const GameObject* chest = spawner.RequestChest();
      if (!chest) continue;
      EXPECT_EQ(chest, Template(kind));
      ++drawn;
      Play(40);
    }
    return drawn;
  }
};

TEST_F(LockedChestsSpawnerTest, NoChestBeforeTheSessionsOrInTheFirstFortySeconds) {
  Run([](LockedChestsSpawner& spawner) {
    Play(39.9);
    EXPECT_EQ(spawner.RequestChest(), nullptr) << "39.9 s after the start";
    GameSettings::SetGameSessionsAmount(1);
    Play(60);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(spawner.RequestChest(), nullptr) << "one session short";
  });
}

TEST_F(LockedChestsSpawnerTest, TheTutorialsChestsComeFirstAndFortySecondsApart) {
  Run([](LockedChestsSpawner& spawner) {
    Play(40);
    EXPECT_EQ(spawner.RequestChest(), Template(LockedChestRarity::Tutorial)) << "a tutorial chance of 100 always wins";
    Play(39.9);
    EXPECT_EQ(spawner.RequestChest(), nullptr);
    Play(0.2);
    EXPECT_EQ(spawner.RequestChest(), Template(LockedChestRarity::Tutorial)) << "a null answer restarts nothing";
  });
}

TEST_F(LockedChestsSpawnerTest, AKindIsDrawnOnlyFiveMinutesAfterItLastReachedASlot) {
  Run([](LockedChestsSpawner& spawner) {
    TutorialChestsDone();
    Play(40);
    LastInSlot(299);
    EXPECT_EQ(Draws(spawner, LockedChestRarity::Common, 200), 0);
    // Only the common kind is due: 300 s of its 600 s delay, times 0.5 and 30, is a share of 7.5 in 100.
    GameData::LockedChests::SetPreviousSpawnDateTime(LockedChestRarity::Common, TrustedClock::Now().AddSeconds(-300));
    const int drawn = Draws(spawner, LockedChestRarity::Common, 400);
    EXPECT_GT(drawn, 15);
    EXPECT_LT(drawn, 50);
    // Elsewhere the kinds of Summerland are never drawn, however long ago they came.
    LastInSlot(1e6);
    LevelController::CurrentWorldName().SetValue(WorldName::Ghostland);
    GameData::LockedChests::SetPreviousSpawnDateTime(LockedChestRarity::Ghost, TrustedClock::Now());
    EXPECT_EQ(Draws(spawner, LockedChestRarity::Ghost, 200), 0);
  });
}

// A block's chest place holds the coin chest until a padlocked one is due, and then that one; each laying of the
// block takes the last chest away, and the next reset takes the new one.
TEST_F(LockedChestsSpawnerTest, AChestPlaceHoldsTheDueChestOrElseTheCoinChest) {
  Run([](LockedChestsSpawner&) {
    ContentErrors faults;
    Templates::Define("test/coins_chest", R"(<object name="CoinsChest"/>)", faults);
    GameObject* made = Templates::Define(
        "test/chest_place",
        R"(<object name="Place" position="7 1 0"><ChestSpawn _coinsChestPrefab="test/coins_chest"/></object>)", faults);
    ASSERT_TRUE(faults.All().empty());
    GameObject& place = Instantiate(*made);
    const ChestSpawn& spawn = *place.GetComponent<ChestSpawn>();
    GameObject* first = spawn.Spawn();
    ASSERT_NE(first, nullptr);
    const Ref<GameObject> firstLeft(first);
    EXPECT_EQ(first->Name(), "CoinsChest") << "nothing padlocked is due in the first forty seconds";
    EXPECT_EQ(first->GetTransform().Position(), glm::vec3(7, 1, 0));
    Play(40);
    place.SetActive(false);
    place.SetActive(true);
    GameObject* second = spawn.Spawn();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), Template(LockedChestRarity::Tutorial)->Name());
    FrameLoop::RunFrame(Time::kMaxDeltaTime);
    EXPECT_FALSE(firstLeft) << "the last laying's chest is gone";
    const auto& resetList = LevelController::Instance().GameObjectsToDestroy;
    EXPECT_TRUE(
        std::any_of(resetList.begin(), resetList.end(), [&](const Ref<GameObject>& o) { return o.Get() == second; }));
  });
}

}  // namespace
}  // namespace korvath
