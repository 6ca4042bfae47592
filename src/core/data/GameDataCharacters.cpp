/*
 * Keeps the helmets' state as single keys: the unlocked flags and the selected, lent and worn ids
 * go through Storage, the round counts through PlayerPrefs. No answer is held here between calls.
 * The lent id steers two other readings, IsCollected and SelectedCharacterId, so setting or
 * clearing that one key changes them without touching the unlocked flags or the stored choice.
 * Unlock and SetCollected mark the progress as updated, while Lock on its own does not.
 */
#include "core/data/GameDataCharacters.h"

#include <algorithm>

#include "core/PlayerPrefs.h"
#include "core/data/GameDataStorage.h"
#include "core/settings/GameSettings.h"
#include "round/CharacterController.h"

namespace korvath {
namespace {

// The key of a helmet's unlocked flag, built in one buffer so that the frequent cached reads do not allocate.
std::string_view HelmetKey(std::string_view characterId) {
  // The returned view points into this shared buffer, so it holds only until the next HelmetKey
  // call; pass it straight on and do not keep it.
  static std::string key;
  key.assign("helmet.");
  key.append(characterId);
  return key;
}

}  // namespace

std::string GameData::Characters::DefaultCharacterId() {
  const auto& list = GameSettings::CharactersList();
  // An empty list or a null first entry gives the empty text.
  return list.empty() || !list.front() ? std::string() : list.front()->Id;
}

SecureBoolean GameData::Characters::IsUnlocked(std::string_view characterId, bool useCachedValue) {
  return SecureBoolean(Storage::GetBoolean(HelmetKey(characterId), false, useCachedValue));
}

void GameData::Characters::Unlock(std::string_view characterId) {
  // Leaving here for an unlocked helmet avoids both a second write and a needless progress mark.
  if (IsUnlocked(characterId) == SecureBoolean::True()) return;
  MarkProgressUpdated();
  Storage::Set(HelmetKey(characterId), true);
}

void GameData::Characters::Lock(std::string_view characterId) {
  if (IsUnlocked(characterId) == SecureBoolean::True()) Storage::Set(HelmetKey(characterId), false);
}

bool GameData::Characters::IsCollected(std::string_view characterId, bool useCachedValue) {
  if (IsUnlocked(characterId, useCachedValue) != SecureBoolean::True()) return false;
  // The lent helmet is left out even though its flag may be set, so a loan never shows up in
  // Collected.
  return !(IsTestDriveActive() && TestDriveCharacterId() == characterId);
}

std::vector<std::string> GameData::Characters::Collected() {
  std::vector<std::string> ids;
  for (const Ref<CharacterController>& helmet : GameSettings::CharactersList())
    if (helmet && IsCollected(helmet->Id)) ids.push_back(helmet->Id);
  return ids;
}

void GameData::Characters::SetCollected(std::span<const std::string> characterIds) {
  // Marked up front because Lock does not mark: a call that only takes helmets away must still
  // count as changed progress.
  MarkProgressUpdated();
  for (const Ref<CharacterController>& helmet : GameSettings::CharactersList()) {
    if (!helmet) continue;
    if (std::find(characterIds.begin(), characterIds.end(), helmet->Id) != characterIds.end())
      Unlock(helmet->Id);
    else
      Lock(helmet->Id);
  }
}

std::string GameData::Characters::SelectedCharacterId() {
  if (IsTestDriveActive()) return TestDriveCharacterId();
  return Storage::GetString("SelectedCharacterId", DefaultCharacterId());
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
  // The bare id is the key, with no prefix, so no helmet id may equal another PlayerPrefs key.
  return PlayerPrefs::GetInt(characterId, 0);
}
void GameData::Characters::SetPlayedRoundCount(std::string_view characterId, int value) {
  PlayerPrefs::SetInt(characterId, value);
}

}  // namespace korvath
