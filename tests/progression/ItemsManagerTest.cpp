#include "progression/ItemsManager.h"

#include <gtest/gtest.h>

#include "core/StoreFixture.h"
#include "core/data/GameDataCharacters.h"

namespace korvath {
namespace {

using ItemsManagerTest = StoreFixture;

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

}  // namespace
}  // namespace korvath
