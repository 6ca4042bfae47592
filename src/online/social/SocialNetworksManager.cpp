/*
 * Signs the player in to the phone's games service and starts the cloud sync when that succeeds.
 * `Authenticate` queues callers by network, the plug-in answers through
 * `OnAuthenticationFinished`, and `Complete` updates the stored settings, empties the queue, calls
 * the waiting callbacks and raises `Authenticated`. `Awake` prepares the queues and the sync
 * manager before it schedules an automatic sign-in. The follow and rate buttons are separate: they
 * open a link and record the press.
 */
#include "online/social/SocialNetworksManager.h"

#include "core/CoroutinesHolder.h"
#include "core/data/GameData.h"
#include "core/data/GameDataProgressSynchronization.h"
#include "core/settings/GameSettings.h"
#include "online/analytics/GameAnalytics.h"
#include "online/sync/ProgressSavingManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/support/Log.h"

namespace korvath {

KORVATH_COMPONENT(SocialNetworksManager);

namespace {

// `Local` has the same value as `GooglePlayGames`, so it passes too.
bool IsPlatformKind(SocialNetworkType type) {
  return type == SocialNetworkType::GooglePlayGames || type == SocialNetworkType::GameCenter;
}

void OpenLink(const std::string& link) { PluginBridge::Call("Links", "OpenURL", {link}); }

void FollowUs(const std::string& link, std::string_view event) {
  OpenLink(link);
  GameAnalytics::NewDesignEvent(event, "1");
  GameSettings::SetIsFollowUsPressed(true);
}

// Turns the plug-in's empty answer into no value, so callers can test for a missing user directly.
std::optional<std::string> Ask(std::string_view method) {
  std::string answer = PluginBridge::Call(SocialNetworksManager::kPlatformClass, method);
  if (answer.empty()) return std::nullopt;
  return answer;
}

}  // namespace

// Defined here, where `ProgressSavingManager` is a complete type; the header only declares it, and
// the `unique_ptr` needs the full type to delete it.
SocialNetworksManager::SocialNetworksManager() = default;
SocialNetworksManager::~SocialNetworksManager() = default;

std::optional<std::string> SocialNetworksManager::AccountId() { return Ask("LocalUserId"); }
std::optional<std::string> SocialNetworksManager::Username() {
  // Separates no user from a user without a name: the first gives no value, the second an empty
  // string.
  if (!AccountId()) return std::nullopt;
  return PluginBridge::Call(kPlatformClass, "LocalUserName");
}

bool SocialNetworksManager::IsAuthenticated(SocialNetworkType type) {
  if (!IsPlatformKind(type)) {
    Log::Error("Unsupported SocialNetwork: {}", SocialNetworkTypeName(type));
    return false;
  }
  return AccountId() && PluginBridge::Call(kPlatformClass, "IsAuthenticated") == "true";
}

void SocialNetworksManager::Authenticate(SocialNetworkType type, Callback callback) {
  if (type == SocialNetworkType::Facebook) {
    // Only queues the callback; it waits for `OnLoggedInToFacebook`.
    _authenticationCallbacks[type].push_back(std::move(callback));
    return;
  }
  if (!IsPlatformKind(type)) {
    Log::Error("Unsupported SocialNetwork: {}", SocialNetworkTypeName(type));
    return;
  }
  if (!AccountId()) {
    Log::Info("Local user is null");
    if (callback) callback(false);
    return;
  }
  if (IsAuthenticated(type)) {
    if (callback) callback(true);
    return;
  }
  Log::Info("Trying to authenticate");
  std::vector<Callback>& waiting = _authenticationCallbacks[type];
  waiting.push_back(std::move(callback));
  // Only the first waiter starts an attempt: with three callers the size goes 1, 2, 3 and the
  // plug-in is called once. Empty callbacks are queued as well, because the size is what marks an
  // attempt as running.
  if (waiting.size() == 1) PluginBridge::Call(kPlatformClass, "Authenticate");
}

void SocialNetworksManager::OnAuthenticationFinished(std::string result) {
  Complete(SocialNetworkType::GooglePlayGames, result == "true");
}

void SocialNetworksManager::Complete(SocialNetworkType type, bool flag) {
  if (flag) {
    // Makes later launches sign in by themselves, through the last branch of `Awake`.
    GameSettings::SetIsLocalSocialAutoAuthenticationRequired(true);
    // Tested before the flag is set below; the other way round this first sync would not start.
    if (!GameData::ProgressSynchronization::GameProgressIsSyncActivated() && _progressSavingManager)
      _progressSavingManager->TryToSyncProgress(false, false, nullptr);
    GameData::ProgressSynchronization::SetGameProgressIsSyncActivated(true);
  }
  // The queue is emptied before the callbacks run, so one that calls `Authenticate` again joins a
  // fresh queue and does not change the list being walked. The empty queue also lets the next
  // caller start a new attempt.
  std::vector<Callback> waiting = std::exchange(_authenticationCallbacks[type], {});
  for (const Callback& callback : waiting)
    if (callback) callback(flag);
  Authenticated.Invoke(type);
}

// Stores the outcome either way, so a failed login also ends the automatic Facebook request in
// `Awake`. Unlike `Complete`, it raises no event.
void SocialNetworksManager::OnLoggedInToFacebook(bool flag) {
  GameSettings::SetIsConnectedToFacebook(flag);
  std::vector<Callback> waiting = std::exchange(_authenticationCallbacks[SocialNetworkType::Facebook], {});
  for (const Callback& callback : waiting)
    if (callback) callback(flag);
}

void SocialNetworksManager::ProcessFollowWeiboRequest() { FollowUs(GameSettings::WeiboGroupLink(), "FollowUsButton"); }

void SocialNetworksManager::ProcessFollowVkRequest() { FollowUs(GameSettings::VKontakteGroupLink(), "FollowUsButton"); }

void SocialNetworksManager::ProcessFollowFbRequest() {
  FollowUs(GameSettings::FacebookGroupLink(), "FollowUsFbButton");
}

void SocialNetworksManager::ProcessRateRequest() {
  OpenLink(GameSettings::AndroidAppLink());
  GameAnalytics::NewDesignEvent("RateButton", GameSettings::GameSessionsAmount());
  GameSettings::SetIsRateButtonPressed(true);
}

void SocialNetworksManager::Awake() {
  MonoSingleton::Awake();
  for (SocialNetworkType type : {SocialNetworkType::Facebook, SocialNetworkType::GooglePlayGames,
                                 SocialNetworkType::GameCenter, SocialNetworkType::Dummy})
    _authenticationCallbacks[type];
  if (GameSettings::IsConnectedToFacebook()) Authenticate(SocialNetworkType::Facebook, nullptr);
  _progressSavingManager = std::make_unique<ProgressSavingManager>(_synchronizationTimeout);
  const ObjectId self = Id();
  // Holds for a first launch (no sessions yet and a stored version of "0") or when cloud saving is
  // already on.
  if ((GameSettings::GameSessionsAmount() == 0 && GameData::GameVersion() == "0") ||
      GameData::ProgressSynchronization::GameProgressIsSyncActivated()) {
    CoroutinesHolder::NextFrame([this, self] {
      // The object may be destroyed before the next frame, so its id is checked before `this` is
      // used.
      if (!Object::IsLive(self)) return;
      Authenticate(SocialNetworkType::GooglePlayGames, [this, self](bool result) {
        if (!result) {
          // Needs no live check, since it touches only the stored game data and not this object.
          GameData::ProgressSynchronization::SetGameProgressIsSyncActivated(false);
        } else if (Object::IsLive(self) && _progressSavingManager) {
          _progressSavingManager->TryToSyncProgress(false, false, nullptr);
        }
      });
    });
  } else if (GameSettings::IsLocalSocialAutoAuthenticationRequired()) {
    CoroutinesHolder::NextFrame([this, self] {
      // No callback is needed here: cloud saving is off in this branch, so `Complete` starts the
      // sync itself on success.
      if (Object::IsLive(self)) Authenticate(SocialNetworkType::GooglePlayGames, nullptr);
    });
  }
}

void SocialNetworksManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  // The manager is disposed here but freed only with this object, so the pointer stays set in
  // between.
  if (_progressSavingManager) _progressSavingManager->Dispose();
}

void SocialNetworksManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_synchronizationTimeout", _synchronizationTimeout).Above(0);
  // The plug-in's answer arrives under this name; without the entry the waiting callbacks would
  // not be called.
  fields.Message("OnAuthenticationFinished", &SocialNetworksManager::OnAuthenticationFinished);
  fields.Message("ProcessFollowWeiboRequest", &SocialNetworksManager::ProcessFollowWeiboRequest);
  fields.Message("ProcessFollowVkRequest", &SocialNetworksManager::ProcessFollowVkRequest);
  fields.Message("ProcessFollowFbRequest", &SocialNetworksManager::ProcessFollowFbRequest);
}

}  // namespace korvath
