/*
 * Keeps one PlayerPrefs boolean per permission under its name, so a renamed permission would read
 * as not yet requested.
 */
#include "core/data/GameDataPermissions.h"

#include "core/PlayerPrefs.h"

namespace korvath {

bool GameData::Permissions::WasPermissionRequested(AndroidPermission permission) {
  return PlayerPrefs::GetBoolean("WAS_REQUESTED_" + AndroidPermissionName(permission), false);
}
void GameData::Permissions::SetPermissionRequested(AndroidPermission permission) {
  PlayerPrefs::SetBoolean("WAS_REQUESTED_" + AndroidPermissionName(permission), true);
}

}  // namespace korvath
