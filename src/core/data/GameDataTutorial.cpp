/*
 * Reads and writes one-time tutorial flags straight from PlayerPrefs, with no copy held in memory,
 * so a getter sees the latest stored value. Flags start as false until their setter is called. Of
 * the setters, only those for the free locked chest and the revive also call MarkProgressUpdated;
 * the others just store their value.
 */
#include "core/data/GameDataTutorial.h"

#include "core/PlayerPrefs.h"
#include "core/data/GameDataCharacters.h"
#include "platform/support/Log.h"

namespace korvath {

bool GameData::Tutorial::IsFreeLockedChestUsed() { return PlayerPrefs::GetBoolean("IsFreeLockedChestUsed", false); }
void GameData::Tutorial::SetIsFreeLockedChestUsed(bool value) {
  PlayerPrefs::SetBoolean("IsFreeLockedChestUsed", value);
  MarkProgressUpdated();
}
bool GameData::Tutorial::IsReviveUsed() { return PlayerPrefs::GetBoolean("IsReviveUsed", false); }
void GameData::Tutorial::SetIsReviveUsed(bool value) {
  PlayerPrefs::SetBoolean("IsReviveUsed", value);
  MarkProgressUpdated();
}
bool GameData::Tutorial::IsAdventuresPortalTutorialComplete() {
  return PlayerPrefs::GetBoolean("IsAdventuresPortalTutorialComplete", false);
}
void GameData::Tutorial::SetIsAdventuresPortalTutorialComplete(bool value) {
  PlayerPrefs::SetBoolean("IsAdventuresPortalTutorialComplete", value);
}

std::string GameData::Tutorial::TutorialChestCharacterId() {
  // Tests for the key instead of an empty result, so an id that was stored empty is returned as it
  // is and only a missing key falls back to the default.
  if (PlayerPrefs::HasKey("TutorialChestCharacterId")) return PlayerPrefs::GetString("TutorialChestCharacterId");
  Log::Error("TutorialChestCharacterId not set! Returning default helmet id.");
  return Characters::DefaultCharacterId();
}
void GameData::Tutorial::SetTutorialChestCharacterId(std::string_view characterId) {
  PlayerPrefs::SetString("TutorialChestCharacterId", characterId);
}

// This only asks and does not use up the free unlock; the answer stays true for the tutorial chest
// until SetIsFreeLockedChestUsed(true) is called.
bool GameData::Tutorial::IsFreeUnlockAvailable(LockedChestRarity rarity) {
  return rarity == LockedChestRarity::Tutorial && !IsFreeLockedChestUsed();
}

bool GameData::Tutorial::Downhill::IsFirstOrientationHintShown() {
  return PlayerPrefs::GetBoolean("TutorialDownhillIsFirstOrientationHintShown", false);
}
void GameData::Tutorial::Downhill::SetIsFirstOrientationHintShown(bool value) {
  PlayerPrefs::SetBoolean("TutorialDownhillIsFirstOrientationHintShown", value);
}
bool GameData::Tutorial::Downhill::IsSecondOrientationHintShown() {
  return PlayerPrefs::GetBoolean("TutorialDownhillIsSecondOrientationHintShown", false);
}
void GameData::Tutorial::Downhill::SetIsSecondOrientationHintShown(bool value) {
  PlayerPrefs::SetBoolean("TutorialDownhillIsSecondOrientationHintShown", value);
}
DateTime GameData::Tutorial::Downhill::SecondOrientationHintDisplayTime() {
  // An unset time reads as a default-constructed DateTime, so callers need
  // IsSecondOrientationHintShown or a check for that value to tell it from a real one.
  return PlayerPrefs::GetDateTime("TutorialDownhillSecondOrientationHintDisplayTime", DateTime());
}
void GameData::Tutorial::Downhill::SetSecondOrientationHintDisplayTime(DateTime value) {
  PlayerPrefs::SetDateTime("TutorialDownhillSecondOrientationHintDisplayTime", value);
}
bool GameData::Tutorial::Downhill::IsIceObstacleTutorialComplete() {
  return PlayerPrefs::GetBoolean("TutorialDownhillIsIceObstacleTutorialComplete", false);
}
void GameData::Tutorial::Downhill::SetIsIceObstacleTutorialComplete(bool value) {
  PlayerPrefs::SetBoolean("TutorialDownhillIsIceObstacleTutorialComplete", value);
}

}  // namespace korvath
