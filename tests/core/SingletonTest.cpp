/*
 * Tests the three kinds of singleton: components found or made in the scene, tables loaded from
 * content, and plain objects made on first use. Small classes with static counters record how
 * often they wake or load, so the tests can tell a cached read from a new instance. Other tests
 * use the allocation counter to prove that repeated reads allocate nothing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/AllocationCounter.h"
#include "core/MonoSingleton.h"
#include "core/Singleton.h"
#include "core/SingletonResourcesAsset.h"
#include "core/StoreFixture.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataStorage.h"
#include "core/settings/GameSettings.h"
#include "platform/content/Assets.h"
#include "platform/content/Content.h"
#include "platform/content/Tables.h"
#include "platform/scene/SceneFixture.h"

namespace korvath {

// A manager that counts its own wake-up work, which a duplicate still does.
class TestManager final : public MonoSingleton<TestManager> {
 public:
  static inline int woken = 0;

 protected:
  void Awake() override {
    // The base decides who keeps the place. Its return does not end this method, so a duplicate is
    // counted too.
    MonoSingleton::Awake();
    ++woken;
  }
};

// Wakes first and reads the other manager's instance from its own wake-up.
class EarlyReader final : public Component {
 public:
  static inline TestManager* seen = nullptr;

 protected:
  void Awake() override { seen = &TestManager::Instance(); }
};

// A table with no file under content/tables.
class MissingTable final : public SingletonResourcesAsset<MissingTable> {};
KORVATH_TABLE(MissingTable);

// A table that counts its loads; its file is written by the test.
class CountingTable final : public SingletonResourcesAsset<CountingTable> {
 public:
  static inline int instantiated = 0;
  int value = 0;
  void Describe(Fields& fields) override { fields("value", value); }

 protected:
  void OnInstantiation() override { ++instantiated; }
};
KORVATH_TABLE(CountingTable);

namespace {

using testing::SceneTest;

class MonoSingletonTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The counter is static and would otherwise carry over from the previous test.
    TestManager::woken = 0;
  }
};

TEST_F(MonoSingletonTest, MakesAnObjectNamedAfterTheClassWhenNoneExists) {
  TestManager& first = TestManager::Instance();
  EXPECT_EQ(first.GetGameObject().Name(), "TestManager");
  EXPECT_TRUE(first.GetGameObject().Persistent());
  EXPECT_EQ(&TestManager::Instance(), &first);
  EXPECT_EQ(TestManager::woken, 1);
}

TEST_F(MonoSingletonTest, TheFirstToWakeKeepsThePlaceAndALaterOneRemovesItself) {
  GameObject& a = GameObject::Create("A");
  TestManager& kept = a.AddComponent<TestManager>();
  GameObject& b = GameObject::Create("B");
  TestManager& duplicate = b.AddComponent<TestManager>();
  EXPECT_EQ(TestManager::woken, 2) << "the duplicate's own wake-up work still runs";
  EXPECT_EQ(&TestManager::Instance(), &kept);
  EXPECT_TRUE(a.Persistent());
  // The duplicate leaves only once a frame has run, so it still exists right after AddComponent.
  Frames(1);
  EXPECT_EQ(b.GetComponent<TestManager>(), nullptr);
  EXPECT_TRUE(Object::IsAlive(&b)) << "only the component goes";
  (void)duplicate;
}

TEST_F(MonoSingletonTest, AnInstanceFoundBeforeItWakesIsNotMarkedToSurvive) {
  // Three roots placed together: all are found by searches before the first of them wakes.
  GameObject& reader = Scene::Adopt(std::make_unique<GameObject>("Reader"));
  reader.AddComponent<EarlyReader>();
  GameObject& one = Scene::Adopt(std::make_unique<GameObject>("One"));
  one.AddComponent<TestManager>();
  GameObject& two = Scene::Adopt(std::make_unique<GameObject>("Two"));
  two.AddComponent<TestManager>();
  // Reader wakes first, and its call to Instance finds the component on One, which has not woken
  // yet. When One wakes it is already registered and skips the step that marks it persistent; Two
  // then finds the place taken and removes itself.
  Scene::Place({&reader, &one, &two});
  ASSERT_NE(EarlyReader::seen, nullptr);
  EXPECT_EQ(&EarlyReader::seen->GetGameObject(), &one);
  EXPECT_FALSE(one.Persistent()) << "registered by the search, not by its own wake-up";
  Frames(1);
  EXPECT_EQ(two.GetComponent<TestManager>(), nullptr);
  EXPECT_EQ(&TestManager::Instance(), EarlyReader::seen);
}

TEST_F(MonoSingletonTest, ADestroyedInstanceReadsAsAbsent) {
  TestManager& first = TestManager::Instance();
  Destroy(&first.GetGameObject());
  // The frame lets the destruction finish; the next read then makes a new object, the second to
  // wake.
  Frames(1);
  TestManager& second = TestManager::Instance();
  EXPECT_TRUE(Object::IsAlive(&second));
  EXPECT_EQ(TestManager::woken, 2);
}

TEST_F(MonoSingletonTest, ReadingARegisteredSingletonOrALoadedTableAllocatesNothing) {
  // The first reads may create and load, so they are done before the counting starts.
  TestManager& manager = TestManager::Instance();
  GameSettings::MaxEnergyCount();  // loads the table
  {
    // Without this check, a counter that never moved would make the zero below meaningless.
    testing::CountAllocations probe;
    static int* volatile sink;  // volatile, so the pair is not optimised away
    sink = new int(1);
    delete sink;
    ASSERT_EQ(probe.Made(), 1u) << "the counter sees allocations";
  }
  testing::CountAllocations count;
  int sum = 0;
  for (int i = 0; i < 1000; ++i) {
    // Adding up the results gives the reads a visible use, so the loop cannot be dropped as dead
    // code.
    sum += &TestManager::Instance() == &manager;
    sum += GameSettings::MaxEnergyCount();
  }
  EXPECT_EQ(count.Made(), 0u);
  EXPECT_NE(sum, 0);
}

// In a launch of its own: the stored values it loads stay in memory for the rest of the process.
using CachedReadTest = StoreFixture;

TEST_F(CachedReadTest, ReadingACachedStoredValueAllocatesNothing) {
  Launch([] {
    GameData::Resources::Crowns().SetValue(3);
    // Brings the value into memory before the count starts. At 25 characters the name is too long
    // for the usual small-string buffers, so building a std::string from it on each read would
    // show up as an allocation.
    GameData::Characters::IsUnlocked("a_helmet_with_a_long_name", true);
    testing::CountAllocations count;
    int sum = 0;
    for (int i = 0; i < 1000; ++i) {
      sum += GameData::Resources::Crowns().Value().Decoded();
      sum += static_cast<int32_t>(GameData::Characters::IsUnlocked("a_helmet_with_a_long_name", true)) != 0;
    }
    EXPECT_EQ(count.Made(), 0u);
    // Each pass adds 3 crowns and 1 for the unlocked character: 1000 * 4 = 4000.
    EXPECT_EQ(sum, 4000);
  });
}

TEST_F(SceneTest, ADesignerTableLoadsOnceAndAMissingOneLogsEveryRead) {
  GameSettings* settings = GameSettings::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(GameSettings::Instance(), settings);
  EXPECT_EQ(GameSettings::MaxEnergyCount(), 5);
  EXPECT_EQ(GameSettings::TowerLevelUpgradePrices().size(), 6u);
  // The interface looks come from the table's shaders and are made once.
  EXPECT_FALSE(GameSettings::UIDefaultMaterial().Greyscale());
  EXPECT_TRUE(GameSettings::UIGrayscaleMaterial().Greyscale());
  EXPECT_EQ(&GameSettings::UIGrayscaleMaterial(), &GameSettings::UIGrayscaleMaterial());
  EXPECT_EQ(MissingTable::Instance(), nullptr);
  EXPECT_EQ(MissingTable::Instance(), nullptr);
  // One error for each of the two reads: a failed load is not remembered.
  EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Asset MissingTable not found!", "Asset MissingTable not found!"}));
}

TEST_F(SceneTest, ATableIsLoadedOnceAndAgainOnlyAfterItIsGone) {
  const std::string root = Content::Root();
  // The process id keeps test runs at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("korvath-tables-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "tables");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the table is read.
  std::ofstream(folder / "tables" / "CountingTable.xml") << R"(<CountingTable value="7"/>)";
  Content::SetRoot(folder.string());
  CountingTable::instantiated = 0;
  CountingTable* table = CountingTable::Instance();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->value, 7);
  EXPECT_EQ(CountingTable::Instance(), table);
  EXPECT_EQ(CountingTable::instantiated, 1);
  Assets::Clear();  // the loaded table goes: the next read loads it again
  ASSERT_NE(CountingTable::Instance(), nullptr);
  // After Clear the old pointer is no longer valid, so the reload is shown by the counter and not
  // by comparing addresses.
  EXPECT_EQ(CountingTable::instantiated, 2);
  // Drops the table that came from the temporary folder before the real content root returns, so
  // later tests cannot pick it up.
  Assets::Clear();
  Content::SetRoot(root);
  std::filesystem::remove_all(folder);
}

TEST(SingletonTest, MakesOneObjectOnFirstUse) {
  // The struct passes itself as the template argument, so the base's Instance makes and returns a
  // Plain.
  struct Plain : Singleton<Plain> {
    int value = 7;
  };
  EXPECT_EQ(&Plain::Instance(), &Plain::Instance());
  EXPECT_EQ(Plain::Instance().value, 7);
}

}  // namespace
}  // namespace korvath
