/*
 * Reads and writes player data through two layers, the checked `Storage` and the plain
 * `PlayerPrefs`, with a fixed choice of layer for each key. Setters of progress values write first
 * and then raise the dirty flag through `MarkProgressUpdated`. The two adventure portal values are
 * cached in file-level optionals, and the gift time lives in an observable whose change handler
 * does the writing. Reading the daily crowns offer time can itself store a value.
 */
#include "core/data/GameData.h"

#include "core/ExtentionMethods.h"
#include "core/PlayerPrefs.h"
#include "core/data/GameDataStorage.h"
#include "core/settings/GameSettings.h"
#include "online/sync/GameProgress.h"
#include "platform/support/Log.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TrustedClock.h"

namespace korvath {
namespace {

constexpr std::string_view kDailyCrownsOfferTimeKey = "NextDailyCrownsOfferTime";
constexpr std::string_view kNextGiftTimeKey = "NextGiftTime";
constexpr std::string_view kRestoreEnergyAdTimeKey = "NextRestoreEnergyAdTime";

std::string_view HighscoreKey(WorldName world) {
  switch (world) {
    case WorldName::Volcano:
    case WorldName::Summerland: return "BestScore";
    case WorldName::Tropics: return "BestScore_Tropics";
    case WorldName::Ghostland: return "BestScore_Ghostland";
    case WorldName::Downhill: return "BestScore_Downhill";
  }
  // Reached only by a number outside the enumerators, which then shares the "BestScore" entry.
  return "BestScore";
}

// Both caches are empty until the first read or write. After that the getters no longer consult
// the store, so a write that bypasses the setters goes unseen until the next launch.
std::optional<DateTime> _adventurePortalUnlockTime;
std::optional<bool> _isAdventuresPortalLocked;

// Runs once the observable holds the new date. Setting an equal date never gets here, so it
// neither writes nor raises the flag.
void NextGiftTimeOnChanged(DateTime value) {
  GameData::Storage::Set(kNextGiftTimeKey, value);
  GameData::MarkProgressUpdated();
}

}  // namespace

void GameData::MarkProgressUpdated() { GameProgress::IsGameProgressUpdated = true; }

TutorialStage GameData::TutorialStage() {
  // Inside the class the bare name means this function, so the enumeration has to be named through
  // its namespace.
  return static_cast<korvath::TutorialStage>(Storage::GetInt("TutorialStage", 0));
}
void GameData::SetTutorialStage(korvath::TutorialStage stage) {
  Storage::Set("TutorialStage", static_cast<int32_t>(stage));
}

bool GameData::IsFollowersTutorialComplete() { return Storage::GetBoolean("IsFollowersTutorialComplete", false); }
void GameData::SetIsFollowersTutorialComplete(bool value) {
  Storage::Set("IsFollowersTutorialComplete", value);
  MarkProgressUpdated();
}
bool GameData::IsQuestsTutorialComplete() { return Storage::GetBoolean("IsQuestsTutorialComplete", false); }
void GameData::SetIsQuestsTutorialComplete(bool value) {
  Storage::Set("IsQuestsTutorialComplete", value);
  MarkProgressUpdated();
}

int GameData::GetWorldHighscore(WorldName world) { return Storage::GetInt(HighscoreKey(world), 0); }

void GameData::SetWorldHighscore(WorldName world, int value) {
  // Raised without comparing the two: a stored 500 and a value of 300 send 500 and 300, and then
  // 300 is stored. The old best must be read before the write below replaces it.
  ExtentionMethods::SafeInvoke(WorldHighscoreUpdated, world, GetWorldHighscore(world), value);
  Storage::Set(HighscoreKey(world), static_cast<int32_t>(value));
  MarkProgressUpdated();
}

bool GameData::IsSuspiciousHighscore(int highscore) {
  // The upper bound is strict, so 10100 passes and 10101 does not. The other three are exact
  // matches: 9998 and 10001 pass.
  return highscore > 10100 || highscore == 9999 || highscore == 10000 || highscore == 7500;
}

DateTime GameData::AdventurePortalUnlockTime() {
  if (!_adventurePortalUnlockTime)
    _adventurePortalUnlockTime = PlayerPrefs::GetDateTime("AdventurePortalUnlockTime", DateTime());
  return *_adventurePortalUnlockTime;
}
void GameData::SetAdventurePortalUnlockTime(DateTime value) {
  _adventurePortalUnlockTime = value;
  PlayerPrefs::SetDateTime("AdventurePortalUnlockTime", value);
}

// With nothing stored the portal counts as locked; that answer is cached but not written.
bool GameData::IsAdventuresPortalLocked() {
  // The key's name says "available" but it has always held the locked flag.
  if (!_isAdventuresPortalLocked)
    _isAdventuresPortalLocked = PlayerPrefs::GetBoolean("IsAdventuresPortalAvailable", true);
  return *_isAdventuresPortalLocked;
}
void GameData::SetIsAdventuresPortalLocked(bool value) {
  _isAdventuresPortalLocked = value;
  PlayerPrefs::SetBoolean("IsAdventuresPortalAvailable", value);
}

bool GameData::IsTowerGiftChestOpened() { return Storage::GetBoolean("GiftTowerChest", false); }
void GameData::SetIsTowerGiftChestOpened(bool value) {
  Storage::Set("GiftTowerChest", value);
  MarkProgressUpdated();
}

Observable<DateTime>& GameData::NextGiftTime() {
  // Built once, on the first call, and never deleted, so the returned reference stays valid for
  // the whole process.
  static Observable<DateTime>* _nextGiftTime = [] {
    auto* created = new Observable<DateTime>(Storage::GetDateTime(kNextGiftTimeKey, TrustedClock::Now().AddHours(-1)));
    // Subscribed after construction, so loading the initial date writes nothing back; only later
    // `SetValue` calls do.
    created->Changed.Add(&NextGiftTimeOnChanged);
    return created;
  }();
  return *_nextGiftTime;
}

std::string GameData::GameVersion() { return PlayerPrefs::GetString("GameVersion", "0"); }
void GameData::SetGameVersion(std::string_view version) { PlayerPrefs::SetString("GameVersion", version); }

bool GameData::HadWeapon() { return PlayerPrefs::GetBoolean("HadWeapon", false); }
void GameData::SetHadWeapon(bool value) { PlayerPrefs::SetBoolean("HadWeapon", value); }

DateTime GameData::NextInterstitialAdTime() {
  // Computed afresh on each read until a date is stored, so the default stays one hour behind the
  // device clock.
  return Storage::GetDateTime("NextInterstitialAdTime", DeviceClock::Now().AddHours(-1));
}
void GameData::SetNextInterstitialAdTime(DateTime value) { Storage::Set("NextInterstitialAdTime", value); }
void GameData::SetNextInterstitialAdRound(int round) {
  Storage::Set("NextInterstitialAdRound", static_cast<int32_t>(round));
}

bool GameData::HasSomethingPurchased() { return Storage::GetBoolean("HasSomethingPurchased", false); }
void GameData::SetHasSomethingPurchased(bool value) {
  Storage::Set("HasSomethingPurchased", value);
  MarkProgressUpdated();
}

DateTime GameData::NextDailyCrownsOfferTime() {
  std::string error;
  // Uses the reporting variant because `GetDateTime` would turn a damaged text into the zero date,
  // and the code below would then overwrite it with a new offer time.
  const std::optional<DateTime> stored = PlayerPrefs::TryGetDateTime(kDailyCrownsOfferTimeKey, DateTime(), &error);
  if (!stored) {
    Log::Error("Received an exception, while retrieving date-time ({0}): {1}",
               PlayerPrefs::GetString(kDailyCrownsOfferTimeKey), error);
    // The damaged entry is left in place, so every read logs again until the setter replaces it.
    return DeviceClock::Now();
  }
  // The zero date stands for "never set", whether the key is absent or holds that date.
  if (*stored != DateTime()) return *stored;
  const DateTime first = TrustedClock::Now().AddSeconds(GameSettings::DailyCrownsOfferInitialOffset());
  // Storing the date fixes it: with an offset of 3600 the offer stays due one hour after this
  // first read, where an unstored default would move along with the clock.
  SetNextDailyCrownsOfferTime(first);
  return first;
}
void GameData::SetNextDailyCrownsOfferTime(DateTime value) {
  PlayerPrefs::SetDateTime(kDailyCrownsOfferTimeKey, value);
  MarkProgressUpdated();
}

std::optional<DateTime> GameData::NextRestoreEnergyAdTime() {
  if (!Storage::HasKey(kRestoreEnergyAdTimeKey)) return std::nullopt;
  return Storage::GetDateTime(kRestoreEnergyAdTimeKey, TrustedClock::Now());
}
void GameData::SetNextRestoreEnergyAdTime(std::optional<DateTime> value) {
  // No date is represented by the missing key, which the getter tests for. The early return also
  // keeps the empty optional from being dereferenced below.
  if (!value) {
    Storage::DeleteKey(kRestoreEnergyAdTimeKey);
    return;
  }
  Storage::Set(kRestoreEnergyAdTimeKey, *value);
}

}  // namespace korvath
