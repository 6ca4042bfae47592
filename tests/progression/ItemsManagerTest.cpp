/*
 * Checks how granting a helmet, putting on the last one granted, the collection events and a
 * running test drive affect each other. GiveArmor adds the helmet to the collection, and EquipLast
 * then selects and wears it. Each test runs its steps inside Launch, and the event test reads what
 * was sent from the calls that PluginBridge has recorded.
 */
#include "progression/ItemsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/SDKFactory.h"
#include "core/StoreFixture.h"
#include "core/data/GameDataCharacters.h"
#include "core/settings/GameSettings.h"
#include "platform/plugins/PluginBridge.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {
namespace {

using Characters = GameData::Characters;

class ItemsManagerTest : public StoreFixture {
 protected:
  // at throws for an index past the end, so a list that is too short fails the test instead of
  // reading beyond it.
  static std::string Helmet(size_t index) { return GameSettings::CharactersList().at(index)->Id; }
  // The design events sent since the last call.
  static std::vector<std::string> Events() {
    std::vector<std::string> sent;
    for (const auto& call : PluginBridge::Calls()) sent.push_back(call.args.at(0));
    // Without this the next call would return the same events again, and the loop below couldn't
    // tie them to one grant.
    PluginBridge::ClearCalls();
    return sent;
  }
  static void Record() {
    // Answers the helper class's calls with an empty string. Clearing afterwards drops whatever
    // was recorded earlier, so the first Events call sees new events only.
    PluginBridge::Serve(std::string(SDKFactory::kHelperClass), [](std::string_view, const auto&) { return ""; });
    PluginBridge::ClearCalls();
  }
};

// Each launch starts with no helmet granted yet, as the game does.
TEST_F(ItemsManagerTest, PuttingOnTheLastGrantBeforeAnyGrantKeepsTheChosenHelmet) {
  Launch([] {
    GameData::Characters::SetSelectedCharacterId("viking_armor");
    ItemsManager::EquipLast();
    EXPECT_EQ(GameData::Characters::SelectedCharacterId(), "viking_armor");
  });
}

TEST_F(ItemsManagerTest, PuttingOnTheLastGrantSelectsAndWearsIt) {
  Launch([] {
    GameData::Characters::SetSelectedCharacterId("viking_armor");
    ItemsManager::GiveArmor("cat_armor", false, "LockedChest");
    ItemsManager::EquipLast();
    EXPECT_EQ(GameData::Characters::SelectedCharacterId(), "cat_armor");
    EXPECT_TRUE(GameData::Characters::IsInUse("cat_armor"));
    EXPECT_EQ(GameData::Characters::IsUnlocked("cat_armor"), SecureBoolean::True());
  });
}

TEST_F(ItemsManagerTest, TheCollectionMilestonesCountCollectedHelmetsAfterTheGrant) {
  Launch([] {
    Record();
    ASSERT_GE(GameSettings::CharactersList().size(), 12u);
    // Unlocked directly, this helmet is part of the collection before the first grant, so the
    // loop's grants bring the total to 2 and up to 10.
    Characters::Unlock(Helmet(0));
    // Entry i - 1 belongs to the grant that makes i + 1 helmets: FirstArmor comes at two,
    // SecondArmor at three and 10ArmorsCollected at ten.
    const std::vector<std::vector<std::string>> expected = {
        {"FirstArmor|1"}, {"SecondArmor|1"}, {}, {}, {}, {}, {}, {}, {"10ArmorsCollected|1"}};
    for (size_t i = 1; i <= expected.size(); ++i) {
      ItemsManager::GiveArmor(Helmet(i), false, "LockedChest");
      EXPECT_EQ(Events(), expected[i - 1]) << "helmet " << i + 1;
    }
    // The collection stays at ten, and the event looks only at the total after the grant, so it is
    // sent once more.
    ItemsManager::GiveArmor(Helmet(9), false, "LockedChest");
    EXPECT_EQ(Events(), std::vector<std::string>{"10ArmorsCollected|1"}) << "a helmet owned already counts again";
    ItemsManager::GiveArmor(Helmet(10), false, "LockedChest");
    EXPECT_EQ(Events(), std::vector<std::string>{}) << "the eleventh";
    PluginBridge::Unserve(SDKFactory::kHelperClass);
  });
}

TEST_F(ItemsManagerTest, WinningTheLentHelmetEndsItsTestDriveAndAnotherGrantLeavesTheDriveRunning) {
  Launch([] {
    Characters::Unlock(Helmet(0));
    Characters::SetSelectedCharacterId(Helmet(0));
    // A test drive is an id marked as lent plus the unlock below. The lent helmet is unlocked but
    // doesn't show up in Collected.
    Characters::SetTestDriveCharacterId(Helmet(5));
    Characters::Unlock(Helmet(5));
    ItemsManager::GiveArmor(Helmet(6), false, "AdReward");
    EXPECT_EQ(Characters::TestDriveCharacterId(), Helmet(5));
    EXPECT_EQ(Characters::Collected(), (std::vector<std::string>{Helmet(0), Helmet(6)}));
    // This time the grant is the lent helmet itself: it becomes part of the collection, and the
    // drive ends.
    ItemsManager::GiveArmor(Helmet(5), false, "PremiumPack");
    EXPECT_FALSE(Characters::IsTestDriveActive());
    EXPECT_TRUE(Characters::IsCollected(Helmet(5)));
    EXPECT_TRUE(Characters::IsInUse(Helmet(0))) << "the drive's end puts the chosen helmet back on";
  });
}

TEST_F(ItemsManagerTest, PuttingOnTheLastGrantEndsATestDrive) {
  Launch([] {
    Characters::SetTestDriveCharacterId(Helmet(4));
    Characters::Unlock(Helmet(4));
    // This grant alone would leave the drive running. EquipLast is what ends it, locks the lent
    // helmet again and selects the granted one.
    ItemsManager::GiveArmor(Helmet(3), false, "LockedChest");
    ItemsManager::EquipLast();
    EXPECT_FALSE(Characters::IsTestDriveActive());
    EXPECT_FALSE(Characters::IsUnlocked(Helmet(4)) == SecureBoolean::True()) << "the lent helmet goes back";
    EXPECT_EQ(Characters::SelectedCharacterId(), Helmet(3));
  });
}

}  // namespace
}  // namespace korvath
