/*
 * Drives the window from its offer to connect to listening for the server. A click on the connect
 * button passes through the storage permission, Connect and OnLoggedInToFacebook; an account
 * already connected skips the first two steps and signs in from OnEnable. Only a successful
 * sign-in subscribes to the client's two events, and each handler unsubscribes itself at its first
 * answer. Button handlers live from OnEnable to OnDisable, while the server's may last until
 * OnDestroy.
 */
#include "windows/Leaderboard.h"

#include <algorithm>
#include <vector>

#include "core/data/GameData.h"
#include "core/settings/GameSettings.h"
#include "online/server/Client.h"
#include "online/server/ServerModels.h"
#include "online/social/NativeLeaderboards.h"
#include "online/social/RuntimePermissionsHandler.h"
#include "online/social/SocialNetworksManager.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"
#include "ui/GameOverScreen.h"
#include "ui/UIController.h"
#include "windows/FacebookLeaderboardRecord.h"

namespace korvath {

KORVATH_COMPONENT(Leaderboard);

namespace {
constexpr AndroidPermission kStorage = AndroidPermission::WRITE_EXTERNAL_STORAGE;
}

void Leaderboard::Describe(Fields& fields) {
  fields("_worldName", _worldName);
  fields("_recordsParent", _recordsParent).Optional();
  fields("_maxRecordsAmount", _maxRecordsAmount).AtLeast(0);
  fields("_connectButton", _connectButton);
  fields("_closeButton", _closeButton);
  fields("_nativeLeaderboardsButton", _nativeLeaderboardsButton);
  fields("_connectButtonLabel", _connectButtonLabel).Optional();
  fields("_connectionProblemLabel", _connectionProblemLabel);
  fields("_windowAnimator", _windowAnimator).Optional();
  fields("_nativeLeaderboards", _nativeLeaderboards).Optional();
  fields("_googlePlayGamesView", _googlePlayGamesView).Optional();
  fields("_gameCenterView", _gameCenterView).Optional();
  fields("_backButtonHandler", _backButtonHandler);
}

void Leaderboard::Awake() {
  // Of the two platform pictures, only the Google Play Games one is turned on; both may be left
  // unset.
  _nativeLeaderboardsButton->GetGameObject().SetActive(true);
  if (_googlePlayGamesView) _googlePlayGamesView->SetActive(true);
  if (_gameCenterView) _gameCenterView->SetActive(false);
  Ref<Leaderboard> self(this);
  _backButtonHandler->SetCloseMethod([self] {
    if (self) self->Close();
  });
}

void Leaderboard::OnEnable() {
  UpdateRecords();
  // A connected account signs in again without a click, so the connect button, which UpdateRecords
  // has just hidden, gets no handler.
  if (GameSettings::IsConnectedToFacebook()) {
    Ref<Leaderboard> self(this);
    SocialNetworksManager::Instance().Authenticate(SocialNetworkType::Facebook, [self](bool flag) {
      if (self) self->OnLoggedInToFacebook(flag);
    });
  } else {
    _connectButton->Click.Add(this, &Leaderboard::ConnectButtonOnClick);
  }
  _closeButton->Click.Add(this, &Leaderboard::CloseButtonOnClick);
  _nativeLeaderboardsButton->Click.Add(this, &Leaderboard::NativeLeaderboardsButtonOnClick);
}

void Leaderboard::OnDisable() {
  _closeButton->Click.Remove(this, &Leaderboard::CloseButtonOnClick);
  // Removed whichever branch OnEnable took; a successful sign-in may have removed it already.
  _connectButton->Click.Remove(this, &Leaderboard::ConnectButtonOnClick);
  _nativeLeaderboardsButton->Click.Remove(this, &Leaderboard::NativeLeaderboardsButtonOnClick);
  _connectButton->GetGameObject().SetActive(false);
}

// OnDisable leaves the server subscriptions in place, so an answer can still reach a closed
// window. They must go here, or the client would call a destroyed one. The client and the button
// are checked because either may be gone by now.
void Leaderboard::OnDestroy() {
  if (_connectButton) _connectButton->Click.Remove(this, &Leaderboard::ConnectButtonOnClick);
  if (Client* client = Client::Instance()) {
    client->ReceivedHighscores.Remove(this, &Leaderboard::ClientOnReceivedHighscores);
    client->ReceivedSetHighscoreResponse.Remove(this, &Leaderboard::ClientOnReceivedSetHighscoreResponse);
  }
}

// Returns the window to its starting state: no problem label, and a clickable connect button only
// while no account is connected. It touches no rows.
void Leaderboard::UpdateRecords() {
  _connectionProblemLabel->GetGameObject().SetActive(false);
  _connectButton->GetGameObject().SetActive(!GameSettings::IsConnectedToFacebook());
  _connectButton->SetIsInteractable(true);
}

void Leaderboard::Show(bool flag, bool showCloseButton) {
  GetGameObject().SetActive(flag);
  _closeButton->GetGameObject().SetActive(showCloseButton);
  if (flag && _windowAnimator) _windowAnimator->Play("Appear");
}

// Hides the window with its close button left on, then lets the game over screen try to come up.
// Without a controller or such a screen it only closes.
void Leaderboard::Close() {
  Show(false, true);
  if (UIController* director = UIController::Instance(); director && director->GameOverScreen())
    director->GameOverScreen()->TryToActivate();
}

void Leaderboard::CloseButtonOnClick(ButtonComponent& /*button*/) { Close(); }

void Leaderboard::NativeLeaderboardsButtonOnClick(ButtonComponent& /*button*/) {
  if (_nativeLeaderboards) _nativeLeaderboards->Show();
}

// The button is locked while the sign-in runs, so a second click cannot start another.
// OnLoggedInToFacebook unlocks it.
void Leaderboard::Connect() {
  _connectButton->SetIsInteractable(false);
  Ref<Leaderboard> self(this);
  SocialNetworksManager::Instance().Authenticate(SocialNetworkType::Facebook, [self](bool flag) {
    if (self) self->OnLoggedInToFacebook(flag);
  });
}

// Signing in waits for the permission callback, which may come after the window is gone, hence the
// checked reference.
void Leaderboard::ConnectButtonOnClick(ButtonComponent& /*button*/) {
  Ref<Leaderboard> self(this);
  RuntimePermissionsHandler::GrantWithExplanation(kStorage, [self] {
    if (self) self->Connect();
  });
}

void Leaderboard::OnLoggedInToFacebook(bool flag) {
  if (flag) {
    _connectButton->Click.Remove(this, &Leaderboard::ConnectButtonOnClick);
    _connectButton->GetGameObject().SetActive(false);
    ListenToServer();
  }
  // Runs on failure too: Connect locked the button, and the player must be able to try again.
  _connectButton->SetIsInteractable(true);
}

void Leaderboard::ListenToServer() {
  // Set at sign-in, before any scores arrive and even when there is no client, so
  // AreFriendsProcessed() does not tell that scores were received.
  _areFriendsProcessed = true;
  Client* client = Client::Instance();
  if (!client) return;
  client->ReceivedHighscores.Add(this, &Leaderboard::ClientOnReceivedHighscores);
  client->ReceivedSetHighscoreResponse.Add(this, &Leaderboard::ClientOnReceivedSetHighscoreResponse);
}

void Leaderboard::ClientOnReceivedSetHighscoreResponse(std::optional<SetHighscoreResponseModel> answer) {
  // One answer per subscription: the handler leaves first, so every early return below is covered
  // too.
  if (Client* client = Client::Instance())
    client->ReceivedSetHighscoreResponse.Remove(this, &Leaderboard::ClientOnReceivedSetHighscoreResponse);
  if (!answer) return;
  // The score goes to the world named in the answer, which need not be the one this window shows.
  // A name that matches no world is logged and nothing is stored.
  const std::optional<korvath::WorldName> world = ParseEnum<korvath::WorldName>(answer->WorldName.value_or(""));
  if (!world) {
    Log::Error("Requested value '{}' was not found.", answer->WorldName.value_or(""));
    return;
  }
  GameData::SetWorldHighscore(*world, answer->SetValue);
}

void Leaderboard::ClientOnReceivedHighscores(std::optional<GetFacebookFriendsHighscoresResponseModel> answer) {
  if (Client* client = Client::Instance())
    client->ReceivedHighscores.Remove(this, &Leaderboard::ClientOnReceivedHighscores);
  // No answer means a connection problem: the label appears and the last known position is kept.
  // An answer hides the label again.
  _connectionProblemLabel->GetGameObject().SetActive(!answer);
  if (answer) _currentPlayerPosition = answer->PlayerPosition;
}

int Leaderboard::GetLeaderboardRankIndex(int /*score*/) const { return -1; }

// Empties the list of its authored rows. Each row is initialized first because the sort compares
// Score(); the order is highest first, with equal scores staying as they were. Then every row's
// object is destroyed. Without a parent only the buttons and the label are reset.
void Leaderboard::Initialize() {
  if (_recordsParent) {
    std::vector<FacebookLeaderboardRecord*> rows =
        _recordsParent->GetGameObject().GetComponentsInChildren<FacebookLeaderboardRecord>(true);
    for (FacebookLeaderboardRecord* row : rows) row->Initialize();
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Score() > b->Score(); });
    for (FacebookLeaderboardRecord* row : rows) Destroy(&row->GetGameObject());
  }
  UpdateRecords();
}

}  // namespace korvath
