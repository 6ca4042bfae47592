#include "windows/LockedChestsDescriptions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/Assets.h"
#include "platform/content/Content.h"
#include "platform/scene/SceneFixture.h"
#include "round/GameController.h"

namespace korvath {
namespace {

class LockedChestsDescriptionsTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    _root = Content::Root();
    Assets::Clear();
  }
  void TearDown() override {
    Content::SetRoot(_root);
    Assets::Clear();
    if (!_folder.empty()) std::filesystem::remove_all(_folder);
    SceneTest::TearDown();
  }

  // A content folder of its own whose table holds `items`.
  void UseTable(const std::string& items) {
    _folder = std::filesystem::temp_directory_path() / ("korvath-chest-table-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_folder / "tables");
    std::filesystem::copy(std::filesystem::path(_root) / "art", _folder / "art",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    std::ofstream(_folder / "tables" / "LockedChestsDescriptions.xml")
        << "<LockedChestsDescriptions><_descriptions>" << items << "</_descriptions></LockedChestsDescriptions>";
    // The titles are text keys, which loading checks against the folder's text table.
    std::filesystem::create_directories(_folder / "texts");
    std::ofstream(_folder / "texts" / "chests.xml") << "<Texts><TextKey name=\"t\"><English>T</English></TextKey>"
                                                       "<TextKey name=\"s\"><English>S</English></TextKey></Texts>";
    Content::SetRoot(_folder.string());
  }
  static std::string Item(const char* type, int stars, const char* coefs = "1") {
    return std::string("<item _type=\"") + type +
           "\" _title=\"t\" _titleShort=\"s\" _chestSprite=\"pickups/chest_locked\"" + " _starsCount=\"" +
           std::to_string(stars) + "\" _spawnDelay=\"60\" _phaseSpawnCoefs=\"" + coefs + "\"/>";
  }

  std::string _root;
  std::filesystem::path _folder;
};

TEST_F(LockedChestsDescriptionsTest, TheAuthoredTableDescribesEveryKindAndPricesTheTournamentsInTrophies) {
  const LockedChestsDescriptions* table = LockedChestsDescriptions::Instance();
  ASSERT_NE(table, nullptr);
  for (LockedChestRarity kind : kLockedChestRarities) {
    const LockedChestDescription* description = (*table)[kind];
    ASSERT_NE(description, nullptr) << LockedChestRarityName(kind);
    EXPECT_EQ(description->UnlockPrice().GetResourceType(),
              kind == LockedChestRarity::Tournament ? ResourceType::Trophies : ResourceType::Coins);
    EXPECT_GE(description->UnlockTime(), 0);
  }
}

TEST_F(LockedChestsDescriptionsTest, TheFirstOfAKindIsFoundAndAMissingKindIsNamed) {
  UseTable(Item("Rare", 1, "0.5, 2") + Item("Rare", 2) + Item("Common", 3));
  const LockedChestsDescriptions* table = LockedChestsDescriptions::Instance();
  ASSERT_NE(table, nullptr);
  const LockedChestDescription* rare = (*table)[LockedChestRarity::Rare];
  ASSERT_NE(rare, nullptr);
  EXPECT_EQ(rare->StarsCount(), 1);
  EXPECT_FLOAT_EQ(rare->PhaseCoef(1), 2);
  EXPECT_FLOAT_EQ(rare->PhaseCoef(2), 0);
  const int phase = GameController::Phase().Value();
  GameController::Phase().SetValue(1);
  EXPECT_FLOAT_EQ(rare->PhaseCoef(), 2);
  GameController::Phase().SetValue(0);
  EXPECT_FLOAT_EQ(rare->PhaseCoef(), 0.5f);
  GameController::Phase().SetValue(phase);
  EXPECT_EQ((*table)[LockedChestRarity::Winter], nullptr);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Unexpected chest rarity: Winter"});
}

}  // namespace
}  // namespace korvath
