/*
 * Serves designer values from one loaded table and keeps a few local values in PlayerPrefs.
 * Authored getters go through Get(), which returns the loaded table or a default-built object, so
 * they need no null check. Flags and plain counters are read from PlayerPrefs at each call. The
 * three Observables are built once from their stored value and write later changes back through a
 * handler, so change them through the Observable: writing their preference key directly leaves the
 * value in memory stale.
 */
#include "core/settings/GameSettings.h"

#include "core/PlayerPrefs.h"
#include "core/data/GameData.h"
#include "platform/content/Fields.h"
#include "platform/content/Tables.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/Device.h"
#include "platform/support/Log.h"
#include "platform/time/TrustedClock.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_TABLE(GameSettings);

Sprite* GameSettings::GetCharacterIconByIndex(int serializationIndex) {
  // Empty references are skipped before the dereference. The unknown icon below answers only for a
  // number that no entry has; a match returns its own preview, whatever that is.
  for (const Ref<CharacterController>& helmet : CharactersList())
    if (helmet && helmet->SerializationIndex() == serializationIndex) return helmet->PreviewSprite();
  // The icon is optional in Describe and unset in the fallback object, so callers cannot count on
  // a picture here.
  return Get()._unknownCharacterIcon.Get();
}

const CanvasMaterial& GameSettings::UIDefaultMaterial() {
  // Built from whichever object Get() returns on the first call. Later calls return the same
  // material, so a table that loads afterwards does not change it.
  static const CanvasMaterial _uiDefaultMaterial(Get()._uiDefaultShader);
  return _uiDefaultMaterial;
}

const CanvasMaterial& GameSettings::UIGrayscaleMaterial() {
  static const CanvasMaterial _uiGrayscaleMaterial(Get()._uiGrayscaleShader);
  return _uiGrayscaleMaterial;
}

// Binds each authored name to its member and sets the range the value must keep. The names are
// strings, so renaming a member does not rename its entry. "CharactersList" is the one name
// without a leading underscore.
void GameSettings::Describe(Fields& fields) {
  // Entry 0 is the default helmet, so an empty list would leave none.
  fields("CharactersList", _charactersList).NotEmpty();
  fields("_testDriveHelmets", _testDriveHelmets);
  fields("_unknownCharacterIcon", _unknownCharacterIcon).Optional();
  fields("_uiDefaultShader", _uiDefaultShader);
  fields("_uiGrayscaleShader", _uiGrayscaleShader);
  fields("_goldAdsPeriod", _goldAdsPeriod).AtLeast(0);
  fields("_dailyCrownsOfferInitialOffset", _dailyCrownsOfferInitialOffset).AtLeast(0);
  // Strictly positive, while the offset before it may be 0. The fallback object in Get() still
  // holds 0, so code that divides by this period needs its own check.
  fields("_dailyCrownsOfferPeriod", _dailyCrownsOfferPeriod).Above(0);
  fields("_towerLevelUpgradePrices", _towerLevelUpgradePrices).NotEmpty();
  fields("_towerPowerUpgradePriceIncrement", _towerPowerUpgradePriceIncrement).AtLeast(0);
  fields("_towerUnlockRound", _towerUnlockRound).AtLeast(0);
  fields("_recordButtonUnlockRound", _recordButtonUnlockRound).AtLeast(0);
  fields("_winterPackWindowDisplayTimeOffset", _winterPackWindowDisplayTimeOffset).AtLeast(0);
  fields("_summerPackWindowDisplayTimeOffset", _summerPackWindowDisplayTimeOffset).AtLeast(0);
  fields("_tempOfferWindowDisplayTimeOffset", _tempOfferWindowDisplayTimeOffset).AtLeast(0);
  fields("_reviveUnlockRound", _reviveUnlockRound).AtLeast(0);
  fields("_kingsChestStartCoinsReward", _kingsChestStartCoinsReward).AtLeast(0);
  fields("_powerSpellDamageMultiplier", _powerSpellDamageMultiplier).AtLeast(0);
  fields("_activeSpellBackgroundColor", _activeSpellBackgroundColor);
  fields("_passiveSpellBackgroundColor", _passiveSpellBackgroundColor);
  fields("_androidAppLink", _androidAppLink);
  fields("_facebookGroupLink", _facebookGroupLink);
  fields("_vkGroupLink", _vkGroupLink);
  fields("_weiboGroupLink", _weiboGroupLink);
  fields("_parallelChestUnlockPrice", _parallelChestUnlockPrice).AtLeast(0);
  fields("_followersTestDriveTimeOffset", _followersTestDriveTimeOffset).AtLeast(0);
  fields("_followersTestDriveCount", _followersTestDriveCount).AtLeast(0);
  fields("_normalTestDriveTimeOffset", _normalTestDriveTimeOffset).AtLeast(0);
  fields("_normalTestDriveCount", _normalTestDriveCount).AtLeast(0);
  fields("_interstitialsTimeInterval", _interstitialsTimeInterval).AtLeast(0);
  fields("_intrusiveInterstitialsInterval", _intrusiveInterstitialsInterval).AtLeast(0);
  fields("_interstitialsRoundsInterval", _interstitialsRoundsInterval).AtLeast(0);
  fields("_interstitialsRewardedAdTimeOffset", _interstitialsRewardedAdTimeOffset).AtLeast(0);
  fields("_energyRestorePeriod", _energyRestorePeriod).Above(0);
  // VersionHandler's 1.2.0 step writes this number straight into the player's energy.
  fields("_maxEnergyCount", _maxEnergyCount).Above(0);
  fields("_restoreEnergyAdPeriod", _restoreEnergyAdPeriod).AtLeast(0);
  fields("_adventuresPortalRoundAvailability", _adventuresPortalRoundAvailability).AtLeast(0);
  fields("_adventuresPortalInitialAvailabilityDelay", _adventuresPortalInitialAvailabilityDelay).AtLeast(0);
}

const GameSettings& GameSettings::Get() {
  // Asked again on each call, so a table that loads later takes over from the fallback without
  // further work.
  if (const GameSettings* loaded = Instance()) return *loaded;
  // Allocated once and never deleted, so references handed out from it stay valid until the
  // process ends.
  static const GameSettings* fallback = new GameSettings();
  return *fallback;
}

int GameSettings::GameSessionsAmount() { return PlayerPrefs::GetInt("PlayerSessionNum", 0); }
void GameSettings::SetGameSessionsAmount(int value) {
  // With 12 stored, a call with -1 logs both numbers and leaves 12 in place; 0 passes and resets
  // the count.
  if (value < 0) {
    Log::Error("Attempt to change GameSessionsAmount from {0} to {1} prevented!", GameSessionsAmount(), value);
    return;
  }
  PlayerPrefs::SetInt("PlayerSessionNum", value);
}

SystemLanguage GameSettings::Language() {
  // HasKey tells "nothing stored" from a stored number. The default 0 alone would be cast to
  // whichever language has that number.
  if (PlayerPrefs::HasKey("Language")) return static_cast<SystemLanguage>(PlayerPrefs::GetInt("Language", 0));
  return Device::GetSystemLanguage();
}
// Saves the enumerator's number, so renumbering SystemLanguage would change the meaning of saved
// choices. To switch the texts as well, set LocalizationText::Language(), whose handler calls
// this.
void GameSettings::SetLanguage(SystemLanguage language) { PlayerPrefs::SetInt("Language", static_cast<int>(language)); }

Observable<int>& GameSettings::KingChestsAmount() {
  static auto* _kingChestsAmount = [] {
    auto* made = new Observable<int>(PlayerPrefs::GetInt("KingsChestNum", 0));
    // Added after the stored value is in place, so loading it neither rewrites the key nor marks
    // progress as updated.
    made->Changed.Add(+[](int value) {
      PlayerPrefs::SetInt("KingsChestNum", value);
      GameData::MarkProgressUpdated();
    });
    return made;
  }();
  return *_kingChestsAmount;
}

bool GameSettings::DontAskForNotification() { return PlayerPrefs::GetInt("NotifAsk", 0) > 0; }
void GameSettings::SetDontAskForNotification(bool value) { PlayerPrefs::SetInt("NotifAsk", value ? 1 : 0); }
void GameSettings::SetIsRateButtonPressed(bool value) { PlayerPrefs::SetInt("RateUsPressed", value ? 1 : 0); }
void GameSettings::SetIsFollowUsPressed(bool value) { PlayerPrefs::SetInt("FollowUsPressed", value ? 1 : 0); }
bool GameSettings::IsLocalSocialAutoAuthenticationRequired() {
  return PlayerPrefs::GetInt("IsSocialAutoAuthenticationRequired", 0) > 0;
}
void GameSettings::SetIsLocalSocialAutoAuthenticationRequired(bool value) {
  PlayerPrefs::SetInt("IsSocialAutoAuthenticationRequired", value ? 1 : 0);
}
// For the 0 and 1 that the setter writes, this test agrees with the "> 0" used by the other flags;
// a stored 2 would read as false here.
bool GameSettings::IsConnectedToFacebook() { return PlayerPrefs::GetInt("IsConnectedToFacebook", 0) == 1; }
void GameSettings::SetIsConnectedToFacebook(bool value) { PlayerPrefs::SetInt("IsConnectedToFacebook", value ? 1 : 0); }

DateTime GameSettings::NextTestDriveTime() {
  // Parsed at each call and not cached, so a new time set below is seen by the next read.
  const std::string text = PlayerPrefs::GetString("NextTestDriveTime", "0");
  if (std::optional<DateTime> time = PlayerPrefs::DateTimeFromDecimal(text)) return *time;
  Log::Error("The stored date \"{}\" under NextTestDriveTime cannot be read; using the zero date", text);
  return DateTime();
}
void GameSettings::SetNextTestDriveTime(DateTime value) {
  PlayerPrefs::SetString("NextTestDriveTime", PlayerPrefs::DateTimeToDecimal(value));
}

Observable<DateTime>& GameSettings::NextAdTime() {
  static auto* _nextAdTime = [] {
    const std::string text = PlayerPrefs::GetString("NextAdTime", "0");
    std::optional<DateTime> stored = PlayerPrefs::DateTimeFromDecimal(text);
    if (!stored) Log::Error("The stored date \"{}\" under NextAdTime cannot be read; using now", text);
    // Unreadable text and a stored zero are treated alike. The order matters: `stored` is
    // dereferenced only once it is known to hold a value.
    const bool unset = !stored || stored->ToBinary() == 0;
    // The current time goes into memory only. The key is not written until the value changes, so a
    // run that never changes it starts from a new "now" next time.
    auto* made = new Observable<DateTime>(unset ? TrustedClock::Now() : *stored);
    made->Changed.Add(
        +[](DateTime value) { PlayerPrefs::SetString("NextAdTime", PlayerPrefs::DateTimeToDecimal(value)); });
    return made;
  }();
  return *_nextAdTime;
}

Observable<int>& GameSettings::AdsCompleted() {
  static auto* _adsCompleted = [] {
    auto* made = new Observable<int>(PlayerPrefs::GetInt("AdsCompleted", 0));
    // Unlike the handler of KingChestsAmount, this one only writes the preference and does not
    // mark progress as updated.
    made->Changed.Add(+[](int value) { PlayerPrefs::SetInt("AdsCompleted", value); });
    return made;
  }();
  return *_adsCompleted;
}

}  // namespace korvath
