/*
 * Carries one progress load or save to the server client once the subclass's authentication check
 * has passed. Both take the same path: check, mark the request as outstanding, ask the client, and
 * accept the reply only while that mark is still the current one. Abort drops both marks, so a
 * late reply matches nothing and its callback does not run.
 */
#include "online/sync/ProgressSavingSystem.h"

#include "online/server/Client.h"
#include "online/social/SocialNetworksManager.h"
#include "platform/support/Log.h"

namespace korvath {

void ProgressSavingSystem::Load(LoadCallback callback) {
  CheckAuthentication([this, callback = std::move(callback)](bool authenticated) {
    if (!authenticated) {
      if (callback) callback(false, std::nullopt);
      return;
    }
    if (_loadMark) Log::Error("LoadGameProgress is still in use!");
    // The allocation's identity is the request's mark. A second load logs the error but goes on
    // and replaces the mark, so the first load's callback is not run.
    auto mark = std::make_shared<int>();
    _loadMark = mark;
    Client* client = Client::Instance();
    if (!client) {
      _loadMark.reset();
      if (callback) callback(false, std::nullopt);
      return;
    }
    std::weak_ptr<int> weak = mark;
    client->LoadGameProgress(UserId(), [this, weak, callback](std::optional<GetGameProgressResponseModel> reply) {
      // The reply holds only a weak mark. Once the system is destroyed the lock fails, and the
      // test returns before `_loadMark` is read.
      const auto mark = weak.lock();
      if (!mark || mark != _loadMark) return;  // aborted or answered already
      // Cleared before the callback, so that the callback can start another load and keep its new
      // mark.
      _loadMark.reset();
      if (!callback) return;
      if (!reply) return callback(false, std::nullopt);
      if (!reply->GameProgress || reply->GameProgress->empty()) return callback(true, GameProgress::Empty());
      std::optional<GameProgress> progress = GameProgress::FromByteArray(*reply->GameProgress);
      const bool decoded = progress.has_value();
      callback(decoded, std::move(progress));
    });
  });
}

void ProgressSavingSystem::Save(const GameProgress& cloudGameProgress, std::function<void(bool)> callback) {
  // The progress is captured by value, since the check may answer after the caller's object is
  // gone.
  CheckAuthentication([this, cloudGameProgress, callback = std::move(callback)](bool authenticated) {
    if (!authenticated) {
      if (callback) callback(false);
      return;
    }
    if (_saveMark) Log::Error("SaveGameProgress is still in use!");
    auto mark = std::make_shared<int>();
    _saveMark = mark;
    Client* client = Client::Instance();
    if (!client) {
      _saveMark.reset();
      if (callback) callback(false);
      return;
    }
    std::weak_ptr<int> weak = mark;
    client->SaveGameProgress(UserId(), cloudGameProgress,
                             [this, weak, callback](std::optional<SetGameProgressResponseModel> reply) {
                               const auto mark = weak.lock();
                               if (!mark || mark != _saveMark) return;
                               _saveMark.reset();
                               // A missing reply counts as a failed save, just like one that
                               // reports failure.
                               if (callback) callback(reply && reply->IsSucceeded);
                             });
  });
}

void ProgressSavingSystem::Abort() {
  _loadMark.reset();
  _saveMark.reset();
}

std::optional<std::string> SocialProgressSavingSystem::UserId() const { return SocialNetworksManager::AccountId(); }
std::optional<std::string> SocialProgressSavingSystem::Username() const { return SocialNetworksManager::Username(); }
void SocialProgressSavingSystem::CheckAuthentication(std::function<void(bool)> callback) {
  // This check answers before it returns, so Load and Save reach the client within the same call.
  const bool signedIn = SocialNetworksManager::IsAuthenticated(SocialNetworkType::GooglePlayGames) &&
                        SocialNetworksManager::AccountId().has_value();
  if (callback) callback(signedIn);
}

}  // namespace korvath
