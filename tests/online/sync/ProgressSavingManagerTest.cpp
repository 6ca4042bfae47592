/*
 * Checks how a cloud copy of the progress is weighed against the device's. IsConflict tells
 * whether the cloud holds something the device would lose, and Merge then brings the device's
 * progress into the cloud copy. Both take the cloud first and the device second, and the order
 * matters because the comparison is one-sided. Each case starts from two equal copies and changes
 * one side.
 */
#include "online/sync/ProgressSavingManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/StoreFixture.h"

namespace korvath {
namespace {

class ProgressSavingManagerTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    OpenStore();
  }
  // Builds the common starting copy and applies the change last, so it can override any value set
  // here. Without a change, two calls give copies that do not conflict.
  static GameProgress Copy(std::function<void(GameProgress&)> change = nullptr) {
    GameProgress p = GameProgress::Empty();
    p.NextGiftTime = DateTime::FromDate(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    p.SummerlandVolcanoHighscore = 300;
    p.TowerLevel = 2;
    p.AvailableHelmetsIds = {"knight"};
    if (change) change(p);
    return p;
  }
};

// A cloud that is behind is no conflict, and neither are more stars. The copy's revision counts
// too: a tower level from revision 2 and an opened chest from revision 1 are ignored, which fits
// the byte format, where those fields are read from revisions 3 and 2 on.
TEST_F(ProgressSavingManagerTest, TheCloudConflictsOnlyWhereItHoldsProgressTheDeviceLacks) {
  struct Case {
    const char* name;
    // Changes for either side; nullptr leaves that side as Copy made it.
    std::function<void(GameProgress&)> cloud, device;
    bool conflict;
  } cases[] = {
      {"equal", nullptr, nullptr, false},
      {"higher score", [](GameProgress& p) { p.SummerlandVolcanoHighscore = 500; }, nullptr, true},
      {"lower score", [](GameProgress& p) { p.SummerlandVolcanoHighscore = 100; }, nullptr, false},
      {"a helmet more", [](GameProgress& p) { p.AvailableHelmetsIds.push_back("viking"); }, nullptr, true},
      {"a spell more", [](GameProgress& p) { p.AvailableSpells = {SpellType::MagicSword}; }, nullptr, true},
      {"higher tower", [](GameProgress& p) { p.TowerLevel = 5; }, nullptr, true},
      {"old copy's tower", [](GameProgress& p) { p.TowerLevel = 5, p.Revision = 2; }, nullptr, false},
      {"more stars", [](GameProgress& p) { p.StarsCount = 99; }, nullptr, false},
      {"later gift", [](GameProgress& p) { p.NextGiftTime = p.NextGiftTime.AddDays(1); }, nullptr, true},
      // The gift chest: a conflict when the cloud's is opened and the device's is not, never the other way.
      {"cloud opened the chest", [](GameProgress& p) { p.IsTowerGiftChestOpened = true; }, nullptr, true},
      {"device opened the chest", nullptr, [](GameProgress& p) { p.IsTowerGiftChestOpened = true; }, false},
      {"first revision opened it", [](GameProgress& p) { p.IsTowerGiftChestOpened = true, p.Revision = 1; }, nullptr,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProgressSavingManager::IsConflict(Copy(c.cloud), Copy(c.device)), c.conflict);
  }
}

TEST_F(ProgressSavingManagerTest, ANewAccountWhoOpenedTheGiftChestMergesWithNoDialog) {
  // An empty record plays the cloud side of a new account.
  GameProgress cloud = GameProgress::Empty();
  const GameProgress device = Copy([](GameProgress& p) {
    p.IsTowerGiftChestOpened = true;
    p.CrownsCount = 12;
    p.SavedFollowers = {FollowerType::Elf};
  });
  EXPECT_FALSE(ProgressSavingManager::IsConflict(cloud, device));
  // Merge changes its first argument in place and returns whether it copied anything.
  EXPECT_TRUE(ProgressSavingManager::Merge(cloud, device));
  EXPECT_TRUE(cloud.IsTowerGiftChestOpened);
  EXPECT_EQ(cloud.CrownsCount, 12);
  EXPECT_EQ(cloud.SavedFollowers, std::vector{FollowerType::Elf});
  // The knight was not set above; it comes from Copy's starting values.
  EXPECT_EQ(cloud.AvailableHelmetsIds, std::vector<std::string>{"knight"});
  // Merging again finds both sides level, so repeating it does no harm.
  EXPECT_FALSE(ProgressSavingManager::Merge(cloud, device)) << "nothing left to copy";

  // Revision 2 predates the stored tower level, so the device's 5 must not replace the 0.
  GameProgress old = Copy([](GameProgress& p) { p.Revision = 2, p.TowerLevel = 0; });
  ProgressSavingManager::Merge(old, Copy([](GameProgress& p) { p.TowerLevel = 5; }));
  EXPECT_EQ(old.TowerLevel, 0) << "an old copy's tower level is not copied";
}

}  // namespace
}  // namespace korvath
