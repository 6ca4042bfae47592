/*
 * Checks the rules of the GameData and GameSettings stores: what survives a restart, which
 * defaults are written, which writes mark the cloud copy, and how lists and records are laid out
 * under their keys. Each test passes its body to Run, which executes it in a child process on a
 * manual clock, so the static memory of one launch never reaches the next and only the folder
 * carries over. Tests that need a restart call Run twice. Bodies mix the typed accessors with
 * direct PlayerPrefs access, to see the stored form or to plant values that the setters would not
 * write.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/PlayerPrefs.h"
#include "core/StoreFixture.h"
#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataFollowers.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataPermissions.h"
#include "core/data/GameDataPremiumPacks.h"
#include "core/data/GameDataProgressSynchronization.h"
#include "core/data/GameDataQuests.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataSettings.h"
#include "core/data/GameDataStorage.h"
#include "core/data/GameDataTournaments.h"
#include "core/data/GameDataTower.h"
#include "core/data/GameDataTutorial.h"
#include "core/settings/GameSettings.h"
#include "online/sync/GameProgress.h"
#include "platform/time/ClockSource.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TrustedClock.h"
#include "progression/TutorialStage.h"
#include "round/CharacterController.h"

namespace korvath {
namespace {

// Expected times are built from this moment. It is Utc, so a check against a local clock reading
// has to convert it with ToLocalTime first.
const DateTime kNow = DateTime::FromDate(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc);

// Each launch runs on a manual clock that starts at kNow.
class GameDataTest : public StoreFixture {
 protected:
  // The clock lives on the child's stack and ClockSource is given its address, so it is
  // uninstalled before it goes out of scope. Install comes before Reset so that the trusted clock
  // starts over on the manual one. An ASSERT that fails inside body returns from body alone, so
  // the uninstall still runs. A second Run starts at kNow again, however far the first one
  // advanced.
  void Run(const std::function<void(ManualClock&)>& body) {
    Launch([&] {
      ManualClock clock(kNow.TicksCount());
      ClockSource::Install(&clock);
      TrustedClock::Reset();
      body(clock);
      ClockSource::Install(nullptr);
    });
  }
};

// The values are picked for their edges: 250 needs an unsigned byte, -20 needs a sign, and one
// player has an empty name. The other tests change single fields of this record.
TournamentPlayerData SampleTournament() {
  TournamentPlayerData data;
  data.TournamentId = 12;
  data.ObjectiveId = 3;
  data.FinishDateTime = kNow.AddHours(5);
  data.LeagueThresholds = {0, 100, 200, 300};
  data.Results = {{"Ada", 4, 350}, {"", 250, -20}};
  data.PlayerIndex = 1;
  data.PlayerPosition = 2;
  data.PlayerReward = 40;
  data.HasBooster = true;
  return data;
}

// The first launch writes and the second reads, so a setter that only changed memory would fail
// here. A newly stored value needs a line in both halves.
TEST_F(GameDataTest, EveryStoreSurvivesARestart) {
  Run([](ManualClock&) {
    GameData::SetTutorialStage(TutorialStage::Quests);
    GameData::SetIsFollowersTutorialComplete(true);
    GameData::SetWorldHighscore(WorldName::Tropics, 77);
    GameData::SetAdventurePortalUnlockTime(kNow);
    GameData::SetIsAdventuresPortalLocked(false);
    GameData::NextGiftTime().SetValue(kNow.AddHours(2));
    GameData::SetHadWeapon(true);
    GameData::SetHasSomethingPurchased(true);
    GameData::SetNextRestoreEnergyAdTime(kNow.AddHours(3));
    GameData::Resources::Crowns().SetValue(40);
    GameData::Resources::Coins().SetValue(1234);
    GameData::Resources::Trophies().SetValue(9);
    GameData::Resources::SetNextEnergyRestoreTime(kNow.AddSeconds(90));
    GameData::Characters::Unlock("knight");
    GameData::Characters::SetSelectedCharacterId("knight");
    GameData::Characters::Use("knight");
    GameData::Characters::SetPlayedRoundCount("knight", 4);
    GameData::Tower::CurrentLevel().SetValue(2);
    GameData::Tower::SetPower(3);
    GameData::Tower::SetSpellAcquisitionState(SpellType::Dive, true);
    GameData::Tower::SelectedSpellType().SetValue(SpellType::Dive);
    GameData::Followers::SetWasFollowerSaved(FollowerType::Elf, true);
    GameData::Followers::SelectedFollowerType().SetValue(FollowerType::Elf);
    GameData::Followers::SetPrincessNextStealTime(kNow.AddHours(1));
    GameData::Settings::SetIsMusicTurnedOff(true);
    GameData::Permissions::SetPermissionRequested(AndroidPermission::READ_PHONE_STATE);
    GameData::ProgressSynchronization::SetGameProgressSyncAccountName("Ada");
    GameData::Tutorial::SetIsReviveUsed(true);
    GameData::Tutorial::Downhill::SetSecondOrientationHintDisplayTime(kNow);
    // Besides filling slot 1, this puts 10000 on the list of unavailable quests, which the second
    // launch checks although no line writes that list directly.
    GameData::Quests::SetQuestId(1, 10000);
    GameData::Quests::SetNextQuestDateTime(1, kNow.AddHours(4));
    GameData::Quests::SetModelProgressCounter(10000, 6);
    GameData::LockedChests::SetLockedChestRarityBySlotIndex(2, LockedChestRarity::Epic);
    GameData::LockedChests::GetChestSlotState(2).SetValue(ChestSlot::SlotState::UnlockInProgress);
    GameData::LockedChests::SetUnlockDateTime(2, kNow.AddHours(6));
    GameData::LockedChests::SetGatheredLockedChestsCountByRarity(LockedChestRarity::Rare, 3);
    const std::string packs[] = {"winter", "summer"};
    GameData::PremiumPacks::SetAvailablePackIds(packs);
    // Each pack has its own record, found by its id; the id also has a separate place in the list
    // written just above.
    GameData::PremiumPacks::GetData("winter").SetIsAvailable(true);
    GameData::PremiumPacks::GetData("winter").SetExpirationTime(kNow.AddDays(1));
    GameData::Tournaments::SetCurrent(SampleTournament());
    GameData::Tournaments::SetTopPlace(5);
    GameData::Tournaments::SetLocalScore(321);
    GameSettings::SetGameSessionsAmount(8);
    GameSettings::KingChestsAmount().SetValue(2);
    GameSettings::NextAdTime().SetValue(kNow.AddMinutes(30));
  });
  Run([](ManualClock&) {
    EXPECT_EQ(GameData::TutorialStage(), TutorialStage::Quests);
    EXPECT_TRUE(GameData::IsFollowersTutorialComplete());
    EXPECT_EQ(GameData::GetWorldHighscore(WorldName::Tropics), 77);
    EXPECT_EQ(GameData::AdventurePortalUnlockTime(), kNow);
    EXPECT_FALSE(GameData::IsAdventuresPortalLocked());
    EXPECT_EQ(GameData::NextGiftTime().Value(), kNow.AddHours(2));
    EXPECT_TRUE(GameData::HadWeapon());
    EXPECT_TRUE(GameData::HasSomethingPurchased());
    EXPECT_EQ(GameData::NextRestoreEnergyAdTime(), kNow.AddHours(3));
    EXPECT_EQ(GameData::Resources::Crowns().Value(), 40);
    EXPECT_EQ(GameData::Resources::Coins().Value(), 1234);
    EXPECT_EQ(GameData::Resources::Trophies().Value(), 9);
    EXPECT_EQ(GameData::Resources::NextEnergyRestoreTime(), kNow.AddSeconds(90));
    EXPECT_EQ(static_cast<int32_t>(GameData::Characters::IsUnlocked("knight")),
              static_cast<int32_t>(SecureBoolean::True()));
    EXPECT_EQ(GameData::Characters::SelectedCharacterId(), "knight");
    EXPECT_TRUE(GameData::Characters::IsInUse("knight"));
    EXPECT_EQ(GameData::Characters::GetPlayedRoundCount("knight"), 4);
    EXPECT_EQ(GameData::Tower::CurrentLevel().Value(), 2);
    EXPECT_EQ(GameData::Tower::Power(), 3);
    // The list is built from the acquisition flags, so the one spell acquired is the one returned.
    EXPECT_EQ(GameData::Tower::AvailableSpellTypes(), (std::vector<SpellType>{SpellType::Dive}));
    EXPECT_EQ(GameData::Tower::SelectedSpellType().Value(), SpellType::Dive);
    EXPECT_EQ(GameData::Followers::SavedFollowers(), (std::vector<FollowerType>{FollowerType::Elf}));
    EXPECT_EQ(GameData::Followers::SelectedFollowerType().Value(), FollowerType::Elf);
    EXPECT_EQ(GameData::Followers::PrincessNextStealTime(), kNow.AddHours(1));
    EXPECT_TRUE(GameData::Settings::IsMusicTurnedOff());
    EXPECT_TRUE(GameData::Permissions::WasPermissionRequested(AndroidPermission::READ_PHONE_STATE));
    EXPECT_EQ(GameData::ProgressSynchronization::GameProgressSyncAccountName(), "Ada");
    EXPECT_TRUE(GameData::Tutorial::IsReviveUsed());
    EXPECT_EQ(GameData::Tutorial::Downhill::SecondOrientationHintDisplayTime(), kNow);
    EXPECT_EQ(GameData::Quests::GetQuestId(1), 10000);
    EXPECT_EQ(GameData::Quests::GetNextQuestDateTime(1), kNow.AddHours(4));
    EXPECT_EQ(GameData::Quests::GetModelProgressCounter(10000), 6);
    EXPECT_EQ(GameData::Quests::UnavailableIds(), (std::vector<int>{10000}));
    EXPECT_EQ(GameData::LockedChests::GetLockedChestRarityBySlotIndex(2), LockedChestRarity::Epic);
    EXPECT_EQ(GameData::LockedChests::GetChestSlotState(2).Value(), ChestSlot::SlotState::UnlockInProgress);
    EXPECT_EQ(GameData::LockedChests::GetUnlockDateTime(2), kNow.AddHours(6));
    EXPECT_EQ(GameData::LockedChests::GetGatheredLockedChestsCountByRarity(LockedChestRarity::Rare), 3);
    EXPECT_EQ(GameData::PremiumPacks::AvailablePackIds(), (std::vector<std::string>{"winter", "summer"}));
    // The getter returns an optional, so it is compared with true. A plain truth check would also
    // pass for a stored false.
    EXPECT_EQ(GameData::PremiumPacks::GetData("winter").IsAvailable(), true);
    EXPECT_EQ(GameData::PremiumPacks::GetData("winter").ExpirationTime(), kNow.AddDays(1));
    // Current is empty when no tournament is stored, so this has to stop the body before the next
    // line dereferences it.
    ASSERT_TRUE(GameData::Tournaments::Current());
    EXPECT_EQ(GameData::Tournaments::Current()->Results[0].Username, "Ada");
    EXPECT_EQ(GameData::Tournaments::TopPlace(), 5);
    EXPECT_EQ(GameData::Tournaments::LocalScore(), 321);
    EXPECT_EQ(GameSettings::GameSessionsAmount(), 8);
    EXPECT_EQ(GameSettings::KingChestsAmount().Value(), 2);
    EXPECT_EQ(GameSettings::NextAdTime().Value(), kNow.AddMinutes(30));
  });
}

TEST_F(GameDataTest, CarriedValuesMarkTheCloudCopyAndOthersDoNot) {
  Run([](ManualClock&) {
    // These writes have to raise the flag even when they carry little: an empty collected list
    // counts, and so does marking a follower as not saved in a fresh store.
    const std::function<void()> carried[] = {
        [] { GameData::SetWorldHighscore(WorldName::Volcano, 3); },
        [] { GameData::Resources::Crowns().SetValue(1); },
        [] { GameData::Resources::Energy().SetValue(1); },
        [] { GameData::Tower::CurrentLevel().SetValue(1); },
        [] { GameData::NextGiftTime().SetValue(kNow); },
        [] { GameData::Characters::Unlock("pig"); },
        [] { GameData::Characters::SetCollected({}); },
        [] { GameData::Followers::SetWasFollowerSaved(FollowerType::Fay, false); },
        [] { GameSettings::KingChestsAmount().SetValue(4); },
        [] { GameData::LockedChests::SetGatheredLockedChestsCountByRarity(LockedChestRarity::Tutorial, 1); },
    };
    // This list depends on the one above having run first. Its Unlock must find pig already
    // unlocked, which also means that pig has to stay unlocked through SetCollected. Lock comes
    // after it and does change the value, yet it must not raise the flag.
    const std::function<void()> local[] = {
        [] { GameData::Resources::Coins().SetValue(5); },
        [] { GameData::Resources::Trophies().SetValue(5); },
        [] { GameData::SetTutorialStage(TutorialStage::Tower); },
        [] { GameData::Characters::Unlock("pig"); },  // already unlocked: nothing changes
        [] { GameData::Characters::Lock("pig"); },
        [] { GameSettings::AdsCompleted().SetValue(2); },
        [] { GameData::LockedChests::GetChestSlotState(0).SetValue(ChestSlot::SlotState::Occupied); },
    };
    int i = 0;
    for (const auto& write : carried) {
      // The flag is one static value that stays raised once set, so it is lowered before each
      // write; otherwise the first carried write would answer for all the later ones.
      GameProgress::IsGameProgressUpdated = false;
      write();
      EXPECT_TRUE(GameProgress::IsGameProgressUpdated) << "carried write " << i++;
    }
    i = 0;
    for (const auto& write : local) {
      GameProgress::IsGameProgressUpdated = false;
      write();
      EXPECT_FALSE(GameProgress::IsGameProgressUpdated) << "local write " << i++;
    }
  });
}

// Volcano and Summerland read and write the same entry. Volcano is set to 120 and Summerland reads
// 120; Summerland is set to 40 and Volcano reads 40. The setter does not keep the maximum, so a
// caller that wants a best score has to compare first.
TEST_F(GameDataTest, HighscoresShareOneKeyForTheFirstTwoWorldsAndTellTheOldBest) {
  Run([](ManualClock&) {
    struct Heard {
      std::vector<std::tuple<WorldName, int, int>> calls;
      void On(WorldName w, int old, int now) { calls.emplace_back(w, old, now); }
    } heard;
    // The event is given the address of a local object, so the listener is removed before the body
    // ends.
    GameData::WorldHighscoreUpdated.Add(&heard, &Heard::On);
    GameData::SetWorldHighscore(WorldName::Volcano, 120);
    EXPECT_EQ(GameData::GetWorldHighscore(WorldName::Summerland), 120);
    GameData::SetWorldHighscore(WorldName::Summerland, 40);
    EXPECT_EQ(GameData::GetWorldHighscore(WorldName::Volcano), 40) << "a lower value is stored as it is";
    GameData::SetWorldHighscore(WorldName::Downhill, 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("BestScore_Downhill"));
    EXPECT_EQ(heard.calls.size(), 3u);
    // The second call reports 120 as the old value for Summerland, although that score was set
    // through Volcano: the old value comes from the shared entry, not from the world named in the
    // call.
    EXPECT_EQ(heard.calls[1], std::make_tuple(WorldName::Summerland, 120, 40));
    GameData::WorldHighscoreUpdated.Remove(&heard, &Heard::On);
    // Neighbouring numbers fall on different sides: 10100 passes and 10101 does not, 7501 passes
    // and 7500 does not. The rule therefore picks out single values as well and is not one upper
    // limit.
    for (int suspicious : {10101, 10000, 9999, 7500}) EXPECT_TRUE(GameData::IsSuspiciousHighscore(suspicious));
    for (int fine : {10100, 9998, 7501}) EXPECT_FALSE(GameData::IsSuspiciousHighscore(fine));
  });
}

TEST_F(GameDataTest, DefaultsComeFromTheClocksAndAreNotStored) {
  Run([](ManualClock& clock) {
    EXPECT_EQ(GameData::NextGiftTime().Value(), TrustedClock::Now().AddHours(-1));
    EXPECT_FALSE(PlayerPrefs::HasKey("NextGiftTime"));
    // This first read also fixes the default for slot 0, which the check after the clock moves
    // relies on.
    EXPECT_EQ(GameData::Quests::GetNextQuestDateTime(0), TrustedClock::Now().AddHours(-1));
    clock.Advance(60);
    // The clock now stands at 12:01 UTC, but the answer is still 11:00 UTC in local time, the
    // default worked out at the first read. Recomputing it would give 11:01.
    EXPECT_EQ(GameData::Quests::GetNextQuestDateTime(0), kNow.ToLocalTime().AddHours(-1)) << "kept for the run";
    // This entry is read for the first time after the advance, so its default counts back 60
    // seconds from the present reading.
    EXPECT_EQ(GameData::LockedChests::GetPreviousSpawnDateTime(LockedChestRarity::Epic, 60),
              TrustedClock::Now().AddSeconds(-60));
    EXPECT_EQ(GameSettings::NextAdTime().Value(), TrustedClock::Now());
    EXPECT_TRUE(GameData::IsAdventuresPortalLocked());
    EXPECT_EQ(GameData::NextRestoreEnergyAdTime(), std::nullopt);
    EXPECT_EQ(GameData::Resources::NextEnergyRestoreTime(), std::nullopt);
    // Repeated after the other reads, to show that none of them stored the gift time on the side.
    EXPECT_FALSE(PlayerPrefs::HasKey("NextGiftTime"));
  });
}

// Unlike the defaults in the test above, this one is stored when it is first read, and that read
// also marks the cloud copy. Without the stored value the offer would move ahead of the player
// with the clock.
TEST_F(GameDataTest, TheDailyCrownsOfferTimeIsStoredOnItsFirstReadAndSurvivesADamagedEntry) {
  Run([](ManualClock& clock) {
    GameProgress::IsGameProgressUpdated = false;
    const DateTime first = GameData::NextDailyCrownsOfferTime();
    EXPECT_EQ(first, TrustedClock::Now().AddSeconds(GameSettings::DailyCrownsOfferInitialOffset()));
    EXPECT_TRUE(GameProgress::IsGameProgressUpdated);
    clock.Advance(10);
    EXPECT_EQ(GameData::NextDailyCrownsOfferTime(), first);
  });
  Run([this](ManualClock&) {
    // The damage is planted in a new launch before its first read, so no value remembered from the
    // earlier launch can hide it.
    PlayerPrefs::SetString("NextDailyCrownsOfferTime", "garbage!");
    // The listener was added before the fork, so the child has its own copy of it and of this
    // list. Errors seen here do not reach the parent's list.
    errors.clear();
    EXPECT_EQ(GameData::NextDailyCrownsOfferTime(), DeviceClock::Now());
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the prefix. The reason
    // after the colon is left open.
    EXPECT_EQ(errors[0].rfind("Received an exception, while retrieving date-time (garbage!): ", 0), 0u) << errors[0];
  });
}

TEST_F(GameDataTest, ThePrincessIsAvailableUntilHerStealTimePasses) {
  Run([](ManualClock& clock) {
    using Followers = GameData::Followers;
    EXPECT_FALSE(Followers::GetIsFollowerAvailable(FollowerType::Princess));
    // Saving her is enough while no steal time has been set.
    Followers::SetWasFollowerSaved(FollowerType::Princess, true);
    EXPECT_TRUE(Followers::GetIsFollowerAvailable(FollowerType::Princess));
    Followers::SetPrincessNextStealTime(TrustedClock::Now().AddMinutes(1));
    EXPECT_TRUE(Followers::GetIsFollowerAvailable(FollowerType::Princess));
    // The steal time is 60 seconds ahead, so 61 seconds puts the clock just past it. She stops
    // being available but remains saved; the two answers must not be merged.
    clock.Advance(61);
    EXPECT_FALSE(Followers::GetIsFollowerAvailable(FollowerType::Princess));
    EXPECT_TRUE(Followers::GetWasFollowerSaved(FollowerType::Princess));

    EXPECT_FALSE(Followers::GetIsFollowerAvailable(FollowerType::Wizard));
    // A test drive makes the wizard available without saving him.
    Followers::SetTestDriveFollowerType(FollowerType::Wizard);
    EXPECT_TRUE(Followers::GetIsFollowerAvailable(FollowerType::Wizard));
    // Writing the key directly goes behind the setter's back, so a type remembered by the setter
    // would still answer Wizard here.
    PlayerPrefs::SetString("FollowersTestDriveCharacterId", "wizard");
    EXPECT_EQ(Followers::TestDriveFollowerType(), std::nullopt) << "names are case-sensitive";

    // An empty list clears the flags of followers saved before, such as the princess above; it
    // does not merely add nothing.
    Followers::SetSavedFollowers({});
    for (FollowerType type : Followers::FollowerTypes()) EXPECT_FALSE(Followers::GetWasFollowerSaved(type));
  });
}

TEST_F(GameDataTest, TestDrivesAndHelmetFlags) {
  Run([](ManualClock&) {
    using Characters = GameData::Characters;
    Characters::SetSelectedCharacterId("knight");
    Characters::Unlock("eagle");
    // The lent helmet takes the place of the selected one without overwriting it, so knight is
    // selected again after the drive. Eagle is unlocked, yet it does not count as collected while
    // it is lent.
    Characters::SetTestDriveCharacterId("eagle");
    EXPECT_EQ(Characters::SelectedCharacterId(), "eagle");
    EXPECT_FALSE(Characters::IsCollected("eagle"));
    Characters::SetTestDriveCharacterId("");
    EXPECT_EQ(Characters::SelectedCharacterId(), "knight");
    EXPECT_TRUE(Characters::IsCollected("eagle"));
    // Passing true reads through the boolean cache and leaves the answer there. Lock then has to
    // refresh that cached answer, or the last check would still see true.
    EXPECT_TRUE(Characters::IsCollected("eagle", true));
    Characters::Lock("eagle");
    EXPECT_FALSE(Characters::IsCollected("eagle", true)) << "a boolean set refreshes the cached answer";
  });
}

TEST_F(GameDataTest, TheCollectedHelmetsFollowTheSettingsListAndTheDefaultHelmetStandsInForNoChoice) {
  Run([](ManualClock&) {
    using Characters = GameData::Characters;
    const auto& list = GameSettings::CharactersList();
    ASSERT_GT(list.size(), 4u);
    // The third id is taken from position 3, so position 2 is skipped and the expected order
    // cannot come from a simple run of neighbours. The ids are copied into strings of their own.
    const std::string first = list[0]->Id, second = list[1]->Id, third = list[3]->Id;
    EXPECT_EQ(Characters::SelectedCharacterId(), first);
    EXPECT_EQ(GameData::Tutorial::TutorialChestCharacterId(), first);
    // Standing in as the selected helmet does not make the first one collected.
    EXPECT_EQ(Characters::Collected(), std::vector<std::string>{});
    Characters::Unlock(third);
    // The unlocks are made in the reverse of the list's order, so a result in order of unlocking
    // would fail the next check.
    Characters::Unlock(first);
    Characters::Unlock("not_a_helmet");
    EXPECT_EQ(Characters::Collected(), (std::vector<std::string>{first, third})) << "in the list's order";
    Characters::Unlock(second);
    Characters::SetTestDriveCharacterId(second);
    EXPECT_EQ(Characters::Collected(), (std::vector<std::string>{first, third})) << "a lent helmet is not collected";
    Characters::SetTestDriveCharacterId("");
    const std::string kept[] = {third, "not_a_helmet_either"};
    // The given list replaces the collected set among the listed helmets. The first and second
    // were unlocked and are now locked, the third stays, and an id that is not in the settings is
    // neither unlocked nor locked.
    Characters::SetCollected(kept);
    EXPECT_EQ(Characters::Collected(), std::vector<std::string>{third});
    EXPECT_TRUE(Characters::IsUnlocked("not_a_helmet") == SecureBoolean::True()) << "ids off the list are left alone";
    EXPECT_FALSE(Characters::IsUnlocked("not_a_helmet_either") == SecureBoolean::True());
  });
}

TEST_F(GameDataTest, PricesAndCharges) {
  Run([](ManualClock&) {
    using Resources = GameData::Resources;
    Resources::Crowns().SetValue(5);
    // Having exactly the price is enough: 5 covers 5 but not 6.
    EXPECT_TRUE(Resources::HasEnoughResource(Money(ResourceType::Crowns, 5)));
    EXPECT_FALSE(Resources::HasEnoughResource(ResourceType::Crowns, 6));
    // Charge does not check the balance: 5 minus 8 is stored as -3. Callers have to ask
    // HasEnoughResource first.
    Resources::Charge(Money(ResourceType::Crowns, 8));
    EXPECT_EQ(Resources::Crowns().Value(), -3);
    // The negative balance is also in the sealed store, not just in the object held in memory.
    EXPECT_EQ(GameData::Storage::GetInt("Crowns", 0), -3);
    EXPECT_EQ(GameData::Tower::GetLevelUpgradePrice(0), GameSettings::TowerLevelUpgradePrices()[0]);
    // At the starting power the price is one increment.
    EXPECT_EQ(GameData::Tower::PowerUpgradePrice(), GameSettings::TowerPowerUpgradePriceIncrement());
  });
}

// Priced levels run from 0 to MaxLevel() - 1, and MaxLevel() is 6, as the second message shows.
// Both ends are tried one step outside the range. The price alone does not tell the caller about
// the bad level, only the log does.
TEST_F(GameDataTest, AnOutOfRangeTowerLevelCostsNothingAndIsLogged) {
  Run([this](ManualClock&) {
    errors.clear();
    EXPECT_EQ(GameData::Tower::GetLevelUpgradePrice(-1), 0);
    EXPECT_EQ(GameData::Tower::GetLevelUpgradePrice(GameData::Tower::MaxLevel()), 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"Tower level -1 is unset", "Tower level 6 is unset"}));
  });
}

TEST_F(GameDataTest, ChestSlotsAreMadeUpToTheOneAskedForEachOnItsOwnKey) {
  Run([](ManualClock&) {
    // Slot 2 is asked for first, so the slots before it have to be made on the way. Callers may
    // hold the reference: asking again returns the same object.
    auto& slot2 = GameData::LockedChests::GetChestSlotState(2);
    EXPECT_EQ(&GameData::LockedChests::GetChestSlotState(2), &slot2);
    GameData::LockedChests::GetChestSlotState(0).SetValue(ChestSlot::SlotState::Unlocked);
    // The state is stored as its number, 3 for Unlocked, so renumbering the enumerators would
    // change the meaning of stored slots. Slot 2 was only looked at, so it has no entry.
    EXPECT_EQ(PlayerPrefs::GetInt("Slot0State", -1), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("Slot2State"));
    EXPECT_EQ(GameData::LockedChests::GetLockedChestRarityBySlotIndex(3), LockedChestRarity::Common);
    EXPECT_EQ(GameData::LockedChests::GetUnlockDateTime(3), DateTime());
  });
}

TEST_F(GameDataTest, TheUnavailableQuestListKeepsOnlyWhatTheSlotsHold) {
  Run([](ManualClock&) {
    using Quests = GameData::Quests;
    // -1 marks an empty slot here and does not enter the list.
    Quests::SetQuestId(0, -1);
    EXPECT_TRUE(Quests::UnavailableIds().empty());
    // Each call adds its id to the list, even when the id is already there or soon replaced in the
    // slot. Slot 2 ends with 11, so 3 is no longer held by a slot.
    for (int id : {3, 7, 3}) Quests::SetQuestId(2, id);
    Quests::SetQuestId(0, 7);
    Quests::SetQuestId(1, 9);
    Quests::SetQuestId(2, 11);
    // The list is now 3, 7, 3, 7, 9, 11; the slots hold 7, 9 and 11.
    Quests::ClearUnavailableQuestIds(3);
    // Both entries of 3 go and both entries of 7 stay, because duplicates are not merged. Six
    // entries become four, so the keys from index 4 on have to be removed as well.
    EXPECT_EQ(Quests::UnavailableIds(), (std::vector<int>{7, 7, 9, 11}));
    EXPECT_FALSE(PlayerPrefs::HasKey("UnavailableQuestIds4"));
    // Deleting a counter that was never set is allowed, and reading it gives 0.
    Quests::DeleteModelProgressCounter(5);
    EXPECT_EQ(Quests::GetModelProgressCounter(5), 0);
  });
}

TEST_F(GameDataTest, PackListsAreWrittenWholeAndRecordsLoadOnce) {
  Run([](ManualClock& clock) {
    using Packs = GameData::PremiumPacks;
    const std::string three[] = {"X", "Y", "Z"};
    Packs::SetAvailablePackIds(three);
    const std::string two[] = {"X", "Z"};
    // Going from three ids to two has to remove the entry at index 2, or Y's successor list would
    // leave a stray key behind.
    Packs::SetAvailablePackIds(two);
    EXPECT_EQ(Packs::AvailablePackIds(), (std::vector<std::string>{"X", "Z"}));
    EXPECT_FALSE(PlayerPrefs::HasKey("PackId2"));
    Packs::SetAvailablePackIds({});
    EXPECT_FALSE(PlayerPrefs::HasKey("PackId0"));
    // The default of -1 tells a stored count of 0 from a missing one: emptying the list keeps the
    // count and drops the ids.
    EXPECT_EQ(PlayerPrefs::GetInt("AvailablePacksCount", -1), 0);

    Packs::Data& pack = Packs::GetData("X");
    EXPECT_EQ(&Packs::GetData("X"), &pack);
    EXPECT_EQ(pack.IsAvailable(), std::nullopt);
    // The first read fixes the default for this launch, so moving the clock by 30 seconds does not
    // move the show time.
    const DateTime shown = pack.NextShowTime();
    clock.Advance(30);
    EXPECT_EQ(pack.NextShowTime(), shown);
    pack.SetExpirationTime(kNow);
    // Setting no value deletes the entry, so an absent time has one stored form: no key.
    pack.SetExpirationTime(std::nullopt);
    EXPECT_FALSE(PlayerPrefs::HasKey("X_ExpirationTime"));
    EXPECT_EQ(pack.ExpirationTime(), std::nullopt);
  });
}

TEST_F(GameDataTest, TournamentRecordsNarrowTheirFieldsAndReanchorTheFinish) {
  Run([](ManualClock& clock) {
    using Tournaments = GameData::Tournaments;
    EXPECT_EQ(Tournaments::Current(), std::nullopt);
    EXPECT_FALSE(Tournaments::HasFullTournamentsData());
    // The device now reads 10:00 UTC, so the finish below is written as 15:00 by that clock. The
    // five hours left are what count: they are read back as trusted time plus five hours.
    clock.SetUtcTicks(kNow.AddHours(-2).TicksCount());  // the device clock runs two hours behind
    TournamentPlayerData data = SampleTournament();
    data.PlayerIndex = 200;
    data.PlayerReward = 40000;
    data.FinishDateTime = DeviceClock::UtcNow().AddHours(5);
    Tournaments::SetCurrent(data);
    const auto read = Tournaments::Current();
    ASSERT_TRUE(read);
    // The index is kept in a signed byte and the reward in 16 signed bits, so values out of range
    // wrap: 200 - 256 = -56 and 40000 - 65536 = -25536. The helmet id of 250 comes back unchanged,
    // so its byte is unsigned.
    EXPECT_EQ(read->PlayerIndex, -56);
    EXPECT_EQ(read->PlayerReward, -25536);
    EXPECT_EQ(read->Results[1].CharacterId, 250);
    EXPECT_EQ(read->Results[1].Score, -20);
    EXPECT_EQ(read->Results[1].Username, "");
    EXPECT_EQ(read->LeagueThresholds, (std::vector<int>{0, 100, 200, 300}));
    EXPECT_EQ(read->FinishDateTime, TrustedClock::UtcNow().AddHours(5)) << "five hours from the trusted now";
    EXPECT_EQ(read->FinishDateTime.Kind(), DateTimeKind::Utc);

    data.Results.clear();
    data.LeagueThresholds = {1, 2};
    Tournaments::SetCurrent(data);
    EXPECT_TRUE(Tournaments::Current()->Results.empty());
    // Writing two thresholds replaces the first two and leaves the old 200 and 300 in place, while
    // a shorter result list does replace the old one. Only clearing the tournament removes the
    // thresholds.
    EXPECT_EQ(Tournaments::Current()->LeagueThresholds, (std::vector<int>{1, 2, 200, 300}));
    Tournaments::SetCurrent(std::nullopt);
    EXPECT_EQ(Tournaments::Current(), std::nullopt);
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentTournamentThreshold3"));

    const std::map<int, int> league0{{3, 10}};
    // The span holds one map, so just league 0 is written. Each pair is stored as key, colon,
    // value and a closing bar.
    Tournaments::SetLeagueRewards(std::span(&league0, 1));
    EXPECT_EQ(PlayerPrefs::GetString("League0Rewards"), "3:10|");
    // The empty part between the two bars ends the reading: 1:5 is kept and 2:7 after it is
    // dropped.
    PlayerPrefs::SetString("League1Rewards", "1:5||2:7|");
    const auto rewards = Tournaments::LeagueRewards();
    EXPECT_EQ(rewards[0], league0);
    EXPECT_EQ(rewards[1], (std::map<int, int>{{1, 5}}));
    EXPECT_TRUE(rewards[2].empty());
  });
}

TEST_F(GameDataTest, LocalCountersKeepTheirRules) {
  Run([this](ManualClock&) {
    GameSettings::SetGameSessionsAmount(7);
    errors.clear();
    // A negative amount is refused and logged, and the earlier 7 stays.
    GameSettings::SetGameSessionsAmount(-1);
    EXPECT_EQ(GameSettings::GameSessionsAmount(), 7);
    EXPECT_EQ(errors, (std::vector<std::string>{"Attempt to change GameSessionsAmount from 7 to -1 prevented!"}));
    // The number 2 is planted directly to tell two readings of a flag apart. The notification and
    // sync flags take anything but 0 as true, while the other two accept just 1. Swapping one
    // reading for the other would change the answer for such an entry.
    PlayerPrefs::SetInt("NotifAsk", 2);
    PlayerPrefs::SetInt("IsConnectedToFacebook", 2);
    PlayerPrefs::SetInt("GameProgressIsSyncActivated", 2);
    PlayerPrefs::SetInt("IsSoundsTurnedOff", 2);
    EXPECT_TRUE(GameSettings::DontAskForNotification());
    EXPECT_FALSE(GameSettings::IsConnectedToFacebook());
    EXPECT_TRUE(GameData::ProgressSynchronization::GameProgressIsSyncActivated());
    EXPECT_FALSE(GameData::Settings::IsSoundsTurnedOff());
    EXPECT_EQ(GameSettings::NextTestDriveTime(), DateTime());
    EXPECT_TRUE(GameData::Tutorial::IsFreeUnlockAvailable(LockedChestRarity::Tutorial));
    EXPECT_FALSE(GameData::Tutorial::IsFreeUnlockAvailable(LockedChestRarity::Epic));
    // Applying an orientation limits rotation to what goes with it: after LandscapeLeft, Portrait
    // is no longer allowed.
    GameData::Settings::ApplyScreenOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(GameData::Settings::IsRotationAllowed(ScreenOrientation::LandscapeLeft));
    EXPECT_FALSE(GameData::Settings::IsRotationAllowed(ScreenOrientation::Portrait));
  });
}

}  // namespace
}  // namespace korvath
