/*
 * Passes the sync switch, the account id and the account name straight to PlayerPrefs, with
 * nothing cached. The three keys are independent: switching sync off leaves the account in place,
 * and changing the account takes both the id and the name setter.
 */
#include "core/data/GameDataProgressSynchronization.h"

#include "core/PlayerPrefs.h"

namespace korvath {

bool GameData::ProgressSynchronization::GameProgressIsSyncActivated() {
  // Any positive number reads as on; a missing key gives 0 and reads as off.
  return PlayerPrefs::GetInt("GameProgressIsSyncActivated", 0) > 0;
}
void GameData::ProgressSynchronization::SetGameProgressIsSyncActivated(bool value) {
  PlayerPrefs::SetInt("GameProgressIsSyncActivated", value ? 1 : 0);
}
std::string GameData::ProgressSynchronization::GameProgressSyncAccountId() {
  return PlayerPrefs::GetString("GameProgressSyncedLocalSocialNetworkAccountId", "");
}
void GameData::ProgressSynchronization::SetGameProgressSyncAccountId(std::string_view value) {
  PlayerPrefs::SetString("GameProgressSyncedLocalSocialNetworkAccountId", value);
}
std::string GameData::ProgressSynchronization::GameProgressSyncAccountName() {
  return PlayerPrefs::GetString("GameProgressSyncedLocalSocialNetworkAccountName", "");
}
void GameData::ProgressSynchronization::SetGameProgressSyncAccountName(std::string_view value) {
  PlayerPrefs::SetString("GameProgressSyncedLocalSocialNetworkAccountName", value);
}

}  // namespace korvath
