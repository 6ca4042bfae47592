#pragma once
#include <string>
#include <string_view>

namespace korvath {

/// A social account as the preference store keeps it: its id, its user name, whether it is signed in and whether
/// it carries the game's progress. The game keeps its sign-in elsewhere and reads none of this.
class SocialNetworkData {
 public:
  static constexpr std::string_view kUserIdKey = "SND_UserId";
  static constexpr std::string_view kUsernameKey = "SND_Username";
  static constexpr std::string_view kIsAuthenticatedKey = "SND_IsAuthenticated";
  static constexpr std::string_view kSyncGameProgressKey = "SND_SyncGameProgress";

  std::string UserId() const;
  void SetUserId(std::string_view value);
  std::string Username() const;
  void SetUsername(std::string_view value);
  /// Signed in only with an id: the stored flag alone does not make an account.
  bool IsAuthenticated() const;
  void SetIsAuthenticated(bool value);
  bool SyncGameProgress() const;
  void SetSyncGameProgress(bool value);
};

}  // namespace korvath
