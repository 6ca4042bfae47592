#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "online/social/SocialNetworkType.h"
#include "platform/scene/Event.h"

namespace korvath {

class ProgressSavingManager;

/// The player's social sign-in. The phone's games service is reached through the plug-in bridge's class
/// `kPlatformClass`: `LocalUserId` and `LocalUserName` return the local user's id and name ("" when the device
/// has no local user), `IsAuthenticated` returns "true" or "false", and `Authenticate` starts a sign-in whose
/// end comes back as the message `OnAuthenticationFinished` ("true" or "false") to the object named
/// `kObjectName`. Callers that ask while an attempt runs wait for the same attempt.
///
/// It owns the cloud sync manager, signs in one frame after it wakes on a first launch (and on every launch
/// while cloud saving is on) and then synchronises.
class SocialNetworksManager final : public MonoSingleton<SocialNetworksManager> {
 public:
  using Callback = std::function<void(bool)>;
  static constexpr std::string_view kPlatformClass = "PlayGamesPlatform";
  static constexpr std::string_view kObjectName = "SocialNetworksManager";

  SocialNetworksManager();
  ~SocialNetworksManager() override;

  /// Raised after every finished sign-in attempt, successful or not.
  static inline Event<SocialNetworkType> Authenticated;

  void Authenticate(SocialNetworkType type, Callback callback);
  static bool IsAuthenticated(SocialNetworkType type);
  /// The local user's id; none without a local user.
  static std::optional<std::string> AccountId();
  static std::optional<std::string> Username();

  ProgressSavingManager* GetProgressSavingManager() { return _progressSavingManager.get(); }

  /// A Facebook integration's sign-in end (nothing calls it in this game).
  void OnLoggedInToFacebook(bool flag);
  /// The follow-us buttons and the settings' rate button: each opens its authored link in the browser, sends
  /// its design event and remembers that it was pressed.
  void ProcessFollowWeiboRequest();
  void ProcessFollowVkRequest();
  void ProcessFollowFbRequest();
  static void ProcessRateRequest();

  /// The platform's answer to `Authenticate`.
  void OnAuthenticationFinished(std::string result);

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Complete(SocialNetworkType type, bool flag);

  float _synchronizationTimeout = 15;
  std::map<SocialNetworkType, std::vector<Callback>> _authenticationCallbacks;
  std::unique_ptr<ProgressSavingManager> _progressSavingManager;
};

}  // namespace korvath
