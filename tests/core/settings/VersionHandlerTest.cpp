/*
 * Checks what VersionHandler::Migrate does to a store left by an older version. Each migration
 * test seeds the store or leaves it empty, then runs Migrate in a child process and reads the
 * result through GameData. The stored GameVersion decides which steps run, and Migrate replaces it
 * with the present version so that they do not run again.
 */
#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/StoreFixture.h"
#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataPremiumPacks.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataStorage.h"
#include "core/settings/GameSettings.h"
#include "core/settings/VersionHandler.h"
#include "platform/support/AppVersion.h"
#include "round/CharacterController.h"

namespace korvath {
namespace {

using VersionHandlerTest = StoreFixture;

// Decoded turns the stored number type into a plain int that the checks can compare and print.
int Crowns() { return GameData::Resources::Crowns().Value().Decoded(); }
int Energy() { return GameData::Resources::Energy().Value().Decoded(); }

TEST(VersionCompareTest, ComparesPartByPartAsNumbers) {
  // Compared as text, 1.2.0 would come after 1.10.0, because the character 2 is greater than 1.
  EXPECT_LT(VersionHandler::CompareVersions("1.2.0", "1.10.0"), 0);
  EXPECT_GT(VersionHandler::CompareVersions("1.10.0", "1.3.1"), 0);
  EXPECT_LT(VersionHandler::CompareVersions("0", "1.0.0"), 0);
  // A missing part counts as 0.
  EXPECT_EQ(VersionHandler::CompareVersions("1.2", "1.2.0"), 0);
  EXPECT_LT(VersionHandler::CompareVersions("1.0.4", "1.0.5"), 0);
}

TEST_F(VersionHandlerTest, AFreshInstallGetsFiveCrownsAndFullEnergyExactlyOnce) {
  Launch([] {
    VersionHandler::Migrate();
    EXPECT_EQ(Crowns(), 5);
    EXPECT_EQ(Energy(), GameSettings::MaxEnergyCount());
    EXPECT_EQ(GameData::GameVersion(), ApplicationVersion());
    EXPECT_EQ(GameData::GetWorldHighscore(WorldName::Summerland), 0);
    // With energy left at 1, a second grant in the next launch would show.
    GameData::Resources::Energy().SetValue(1);  // spent before quitting
  });
  Launch([] {
    VersionHandler::Migrate();
    EXPECT_EQ(Crowns(), 5);
    EXPECT_EQ(Energy(), 1);
  });
}

TEST_F(VersionHandlerTest, StoresOfOlderVersionsRunTheStepsTheyMissed) {
  struct Case {
    const char* stored;
    int crowns, energy, best;
  };
  // Seeded with 3 crowns, 1 energy and a suspicious best of 10000.
  const Case cases[] = {
      {"0", 8, 5, 0},     {"1.0.0", 3, 5, 0},     {"1.1.9", 3, 5, 0},
      {"1.2.0", 3, 1, 0}, {"1.3.1", 3, 1, 10000}, {"1.10.0", 3, 1, 10000},  // a later version, not an older one
  };
  for (const Case& c : cases) {
    OpenStore();
    Preferences::DeleteAll();
    // The child inherits the parent's memory, so the seeds go through Storage and not through
    // GameData::Resources, whose loaded values would travel along.
    GameData::Storage::Set("Crowns", 3);
    GameData::Storage::Set("Energy", 1);
    GameData::Storage::Set("BestScore", 10000);
    PlayerPrefs::SetString("GameVersion", c.stored);
    Launch([&] {
      VersionHandler::Migrate();
      EXPECT_EQ(Crowns(), c.crowns) << c.stored;
      EXPECT_EQ(Energy(), c.energy) << c.stored;
      EXPECT_EQ(GameData::GetWorldHighscore(WorldName::Volcano), c.best) << c.stored;
      EXPECT_EQ(GameData::GameVersion(), ApplicationVersion());
    });
  }
}

TEST_F(VersionHandlerTest, AKeptBestAndTheOldPackKeyMigrate) {
  OpenStore();
  PlayerPrefs::SetString("GameVersion", "1.0.9");
  // 9000 is not a suspicious score, so the step that drops 10000 leaves it alone.
  GameData::Storage::Set("BestScore", 9000);
  PlayerPrefs::SetString("CurrentPackId", "winter_pack");
  Launch([] {
    VersionHandler::Migrate();
    EXPECT_EQ(GameData::GetWorldHighscore(WorldName::Summerland), 9000);
    EXPECT_EQ(GameData::PremiumPacks::AvailablePackIds(), (std::vector<std::string>{"winter_pack"}));
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentPackId"));
  });
}

TEST_F(VersionHandlerTest, TheOldHelmetIndexSelectsThatHelmetOnceAndAPlacePastTheListKeepsTheChoice) {
  struct Case {
    int index;
    bool listed;
  };
  // Index 2 selects the third helmet. -1 and 100000 fall outside the list, so the first helmet
  // stays selected and one error is logged. The old key goes in all three cases.
  for (const Case c : {Case{2, true}, Case{-1, false}, Case{100000, false}}) {
    OpenStore();
    Preferences::DeleteAll();
    PlayerPrefs::SetString("GameVersion", "1.0.4");
    PlayerPrefs::SetInt("CurCharIndex", c.index);
    Launch([&] {
      const auto& list = GameSettings::CharactersList();
      ASSERT_GT(list.size(), 2u);
      VersionHandler::Migrate();
      EXPECT_EQ(GameData::Characters::SelectedCharacterId(), list[c.listed ? 2 : 0]->Id) << c.index;
      EXPECT_FALSE(PlayerPrefs::HasKey("CurCharIndex")) << c.index;
      EXPECT_EQ(errors.size(), c.listed ? 0u : 1u) << c.index;
      errors.clear();
    });
  }
  // A store already past the step keeps the key and the choice.
  OpenStore();
  Preferences::DeleteAll();
  // The helmet step is for versions below 1.0.5, so this store is just past it.
  PlayerPrefs::SetString("GameVersion", "1.0.5");
  PlayerPrefs::SetInt("CurCharIndex", 2);
  Launch([] {
    VersionHandler::Migrate();
    EXPECT_EQ(GameData::Characters::SelectedCharacterId(), GameSettings::CharactersList().front()->Id);
    EXPECT_TRUE(PlayerPrefs::HasKey("CurCharIndex"));
  });
}

}  // namespace
}  // namespace korvath
