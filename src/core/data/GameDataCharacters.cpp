#include "core/data/GameDataCharacters.h"

#include "core/PlayerPrefs.h"
#include "core/data/GameDataStorage.h"

namespace korvath {
namespace {

// The key of a helmet's unlocked flag, built in one buffer so that the frequent cached reads do not allocate.
std::string_view HelmetKey(std::string_view characterId) {
  static std::string key;
  key.assign("helmet.");
  key.append(characterId);
  return key;
}

}  // namespace

SecureBoolean GameData::Characters::IsUnlocked(std::string_view characterId, bool useCachedValue) {
  return SecureBoolean(Storage::GetBoolean(HelmetKey(characterId), false, useCachedValue));
}

void GameData::Characters::Unlock(std::string_view characterId) {
  if (IsUnlocked(characterId) == SecureBoolean::True()) return;
  MarkProgressUpdated();
  Storage::Set(HelmetKey(characterId), true);
}

void GameData::Characters::Lock(std::string_view characterId) {
  if (IsUnlocked(characterId) == SecureBoolean::True()) Storage::Set(HelmetKey(characterId), false);
}

bool GameData::Characters::IsCollected(std::string_view characterId, bool useCachedValue) {
  if (IsUnlocked(characterId, useCachedValue) != SecureBoolean::True()) return false;
  return !(IsTestDriveActive() && TestDriveCharacterId() == characterId);
}

std::string GameData::Characters::SelectedCharacterId() {
  if (IsTestDriveActive()) return TestDriveCharacterId();
  // TODO(hero): the default is the id of the first helmet of the settings' list.
  return Storage::GetString("SelectedCharacterId", "");
}
void GameData::Characters::SetSelectedCharacterId(std::string_view characterId) {
  Storage::Set("SelectedCharacterId", characterId);
}

bool GameData::Characters::IsTestDriveActive() { return !TestDriveCharacterId().empty(); }
std::string GameData::Characters::TestDriveCharacterId() { return Storage::GetString("TestDriveHelmetId", ""); }
void GameData::Characters::SetTestDriveCharacterId(std::string_view characterId) {
  Storage::Set("TestDriveHelmetId", characterId);
}

bool GameData::Characters::IsInUse(std::string_view characterId) {
  return Storage::GetString("equipped_helmet", "") == characterId;
}
void GameData::Characters::Use(std::string_view characterId) { Storage::Set("equipped_helmet", characterId); }

int GameData::Characters::GetPlayedRoundCount(std::string_view characterId) {
  return PlayerPrefs::GetInt(characterId, 0);
}
void GameData::Characters::SetPlayedRoundCount(std::string_view characterId, int value) {
  PlayerPrefs::SetInt(characterId, value);
}

}  // namespace korvath
