#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

struct DesktopSettings;

/// The phone's games sign-in on the desktop: one local user with a stable id, signed out at every start.
///
/// Served as the class `kClass`: "LocalUserId" and "LocalUserName" return the user's id and name at once,
/// "IsAuthenticated" returns "true" or "false", and "Authenticate" answers between frames with
/// "OnAuthenticationFinished" ("true", or "false" when the settings refuse sign-in) to the object `kListener`.
/// The id is the settings' `accountId`, else one made up on the first start and kept in the file `account` of
/// the data folder (not in the preferences, so deleting them keeps the account).
class SignInStandIn {
 public:
  static constexpr std::string_view kClass = "PlayGamesPlatform";
  static constexpr std::string_view kListener = "SocialNetworksManager";

  static void Install(const DesktopSettings& settings);
  static void Uninstall();

  /// The account of this process from now on (a test or a script switching players); signs out.
  static void SetAccount(std::string id, std::string name);
  /// Signs in or out at once, with no answer (tests and scripts).
  static void SignIn();
  static void SignOut();
  static bool IsSignedIn();
  static const std::string& AccountId();

 private:
  static std::string Serve(std::string_view method, const std::vector<std::string>& args);
};

}  // namespace korvath
