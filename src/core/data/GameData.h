#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/Observable.h"
#include "level/WorldName.h"
#include "platform/scene/Event.h"
#include "platform/time/DateTime.h"

namespace korvath {

// The tutorial owns its stage enumeration (progression/TutorialStage.h); the stored number is all this needs.
enum class TutorialStage : int;

/// All persistent player data, as static members over the preference store.
///
/// Each key is written and read through one layer only (the checked `Storage` or the plain `PlayerPrefs`) and as
/// one type; the key texts are the stored vocabulary and never change, misspellings included. Defaults are computed
/// by the reader and not stored (the daily crowns offer time is the one exception). Values read very often are
/// kept in memory after the first read: a plain copy, or an observable whose changes are written back at once.
/// Writes of the values that the cloud copy carries raise `GameProgress::IsGameProgressUpdated`.
///
/// The nested stores each have their own header: `GameDataStorage.h`, `GameDataCharacters.h`, ...
class GameData {
 public:
  class Storage;
  class Characters;
  class Resources;
  class Tower;
  class Followers;
  class Settings;
  class Permissions;
  class ProgressSynchronization;
  class Tutorial;
  class Quests;
  class LockedChests;
  class PremiumPacks;
  class Tournaments;

  /// (world, previous best, new value), raised before the new best is written.
  static inline Event<WorldName, int, int> WorldHighscoreUpdated;

  static korvath::TutorialStage TutorialStage();
  static void SetTutorialStage(korvath::TutorialStage stage);
  static bool IsFollowersTutorialComplete();
  static void SetIsFollowersTutorialComplete(bool value);
  static bool IsQuestsTutorialComplete();
  static void SetIsQuestsTutorialComplete(bool value);

  /// Volcano and Summerland share one best.
  static int GetWorldHighscore(WorldName world);
  /// Stores `value` whatever the old best was; deciding that it is a new best is the caller's business.
  static void SetWorldHighscore(WorldName world, int value);
  /// A best that older versions could store by mistake, reset by the migration.
  static bool IsSuspiciousHighscore(int highscore);

  static DateTime AdventurePortalUnlockTime();
  static void SetAdventurePortalUnlockTime(DateTime value);
  static bool IsAdventuresPortalLocked();
  static void SetIsAdventuresPortalLocked(bool value);
  static bool IsTowerGiftChestOpened();
  static void SetIsTowerGiftChestOpened(bool value);
  /// When the next free king's gift is due; a fresh install has it ready (an hour ago).
  static Observable<DateTime>& NextGiftTime();
  /// The app version that last ran.
  static std::string GameVersion();
  static void SetGameVersion(std::string_view version);
  static bool HadWeapon();
  static void SetHadWeapon(bool value);
  static DateTime NextInterstitialAdTime();
  static void SetNextInterstitialAdTime(DateTime value);
  static void SetNextInterstitialAdRound(int round);
  /// The advertisement-free flag.
  static bool HasSomethingPurchased();
  static void SetHasSomethingPurchased(bool value);
  /// Stored on its first read as now plus the settings' initial offset.
  static DateTime NextDailyCrownsOfferTime();
  static void SetNextDailyCrownsOfferTime(DateTime value);
  static std::optional<DateTime> NextRestoreEnergyAdTime();
  static void SetNextRestoreEnergyAdTime(std::optional<DateTime> value);

  /// Sets the cloud copy's dirty flag.
  static void MarkProgressUpdated();
};

}  // namespace korvath
