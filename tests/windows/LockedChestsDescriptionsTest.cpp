/*
 * Checks the chest table in two settings: as authored in the real content, and as short tables
 * written for one test. The fixture remembers the content root, and UseTable builds a temporary
 * root that links to the real content but holds its own table, then makes it current. Assets are
 * cleared before and after each test, so a table loaded under one root does not carry over to the
 * next. A test therefore calls UseTable before it asks for the instance.
 */
#include "windows/LockedChestsDescriptions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/data/GameDataCharacters.h"
#include "platform/content/Assets.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/SceneFixture.h"
#include "platform/storage/Preferences.h"
#include "round/CharacterController.h"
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
    Templates::Clear();
    // The saved root is put back before the temporary folder is removed, so the content root does
    // not point at a deleted folder.
    Content::SetRoot(_root);
    Assets::Clear();
    // Empty when the test kept the real content. The links are deleted, not the files they lead
    // to.
    if (!_folder.empty()) std::filesystem::remove_all(_folder);
    SceneTest::TearDown();
  }

  // A content folder whose table holds `items`; everything else is the real content, linked, never written.
  void UseTable(const std::string& items) {
    namespace fs = std::filesystem;
    _folder = fs::temp_directory_path() / ("korvath-chest-table-" + std::to_string(::getpid()));
    fs::remove_all(_folder);
    fs::create_directories(_folder / "tables");
    fs::create_directories(_folder / "texts");
    // The folders tables and texts are made as real ones because files are added to them; the rest
    // can be linked whole.
    for (const auto& entry : fs::directory_iterator(_root)) {
      const fs::path name = entry.path().filename();
      if (name != "tables" && name != "texts") fs::create_symlink(entry.path(), _folder / name);
    }
    for (const auto& entry : fs::directory_iterator(fs::path(_root) / "texts"))
      fs::create_symlink(entry.path(), _folder / "texts" / entry.path().filename());
    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // file before the root is switched.
    std::ofstream(_folder / "tables" / "LockedChestsDescriptions.xml")
        << "<LockedChestsDescriptions><_descriptions>" << items << "</_descriptions></LockedChestsDescriptions>";
    // The titles are text keys, which loading checks against the folder's text table.
    std::ofstream(_folder / "texts" / "chest_table_test.xml")
        << "<Texts><TextKey name=\"t\"><English>T</English></TextKey>"
           "<TextKey name=\"s\"><English>S</English></TextKey></Texts>";
    Content::SetRoot(_folder.string());
  }
  static std::string Item(const char* type, int stars, const char* coefs = "1", const char* helmets = "hero/default") {
    return std::string("<item _type=\"") + type +
           "\" _chestTemplate=\"pickups/locked_common\" _title=\"t\" _titleShort=\"s\" "
           "_chestSprite=\"pickups/chest_locked\"" +
           " _starsCount=\"" + std::to_string(stars) + "\" _spawnDelay=\"60\" _phaseSpawnCoefs=\"" + coefs +
           "\" _helmets=\"" + helmets + "\"/>";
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
  // The list 0.5, 2 has entries 0 and 1; a phase past its end gives 0.
  EXPECT_FLOAT_EQ(rare->PhaseCoef(2), 0);
  // The phase is shared by the whole process, so it is kept here and put back below.
  const int phase = GameController::Phase().Value();
  GameController::Phase().SetValue(1);
  EXPECT_FLOAT_EQ(rare->PhaseCoef(), 2);
  GameController::Phase().SetValue(0);
  EXPECT_FLOAT_EQ(rare->PhaseCoef(), 0.5f);
  GameController::Phase().SetValue(phase);
  EXPECT_EQ((*table)[LockedChestRarity::Winter], nullptr);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Unexpected chest rarity: Winter"});
}

TEST_F(LockedChestsDescriptionsTest, ANewHelmetIsPreferredUntilEveryOneIsCollected) {
  ContentErrors faults;
  ASSERT_NE(Templates::Define("test/knight_two",
                              R"(<object from="hero/default"><CharacterController Id="knight_two"/></object>)", faults),
            nullptr);
  UseTable(Item("Tutorial", 1, "1", "hero/default, test/knight_two"));
  const LockedChestDescription* chest = (*LockedChestsDescriptions::Instance())[LockedChestRarity::Tutorial];
  ASSERT_NE(chest, nullptr);
  ASSERT_EQ(chest->Helmets().size(), 2u);
  // The store lies inside the folder UseTable has just made, so it must come after that call,
  // which wipes the folder first; TearDown then removes both.
  std::filesystem::create_directories(_folder / "store");
  std::string why;
  ASSERT_TRUE(Preferences::Open((_folder / "store").string(), &why)) << why;
  GameData::Characters::Unlock("default");
  // With default collected, knight_two is the one new helmet left, so every draw must give it; an
  // even pick between the two would pass 20 times with a chance of about one in a million.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(chest->TryGetNewHelmet()->Id, "knight_two");
  GameData::Characters::Unlock("knight_two");
  std::set<std::string> drawn, anyDrawn;
  // Once both are collected either may come; with even odds, 60 draws miss one of them with a
  // chance of 2 in 2^60.
  for (int draw = 0; draw < 60; ++draw) {
    drawn.insert(chest->TryGetNewHelmet()->Id);
    anyDrawn.insert(chest->GetRandomHelmet()->Id);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"default", "knight_two"}));
  EXPECT_EQ(anyDrawn, drawn);
  Preferences::Close();
}

}  // namespace
}  // namespace korvath
