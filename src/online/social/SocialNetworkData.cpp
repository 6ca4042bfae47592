/*
 * Reads and writes a social account straight through `PlayerPrefs`, with no copy held in the
 * object, so separate instances see the same account.
 */
#include "online/social/SocialNetworkData.h"

#include "core/PlayerPrefs.h"

namespace korvath {

std::string SocialNetworkData::UserId() const { return PlayerPrefs::GetString(kUserIdKey); }
void SocialNetworkData::SetUserId(std::string_view value) { PlayerPrefs::SetString(kUserIdKey, value); }
std::string SocialNetworkData::Username() const { return PlayerPrefs::GetString(kUsernameKey); }
void SocialNetworkData::SetUsername(std::string_view value) { PlayerPrefs::SetString(kUsernameKey, value); }

bool SocialNetworkData::IsAuthenticated() const {
  // Both values must agree: a stored flag of true with an empty id still gives false, and so does
  // an id whose flag was not stored.
  return !UserId().empty() && PlayerPrefs::GetBoolean(kIsAuthenticatedKey, false);
}
void SocialNetworkData::SetIsAuthenticated(bool value) { PlayerPrefs::SetBoolean(kIsAuthenticatedKey, value); }

bool SocialNetworkData::SyncGameProgress() const { return PlayerPrefs::GetBoolean(kSyncGameProgressKey, false); }
void SocialNetworkData::SetSyncGameProgress(bool value) { PlayerPrefs::SetBoolean(kSyncGameProgressKey, value); }

}  // namespace korvath
