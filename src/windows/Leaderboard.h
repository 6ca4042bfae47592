#pragma once
#include <map>
#include <optional>
#include <string>

#include "level/WorldName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class BackButtonHandler;
class ButtonComponent;
class FacebookLeaderboardRecord;
class GameObject;
class Label;
class NativeLeaderboards;
class RectTransform;
struct GetFacebookFriendsHighscoresResponseModel;
struct SetHighscoreResponseModel;

/// The friends' best scores of one world. It offers to connect a Facebook account (asking for the storage
/// permission first) and, once connected, listens for the game server's friends' scores and for the best score
/// it sets; its third button opens the platform's own boards. Nothing completes a Facebook sign-in in this game,
/// so the window stays at its offer to connect. No screen shows the button that opens it.
class Leaderboard final : public Component {
 public:
  korvath::WorldName WorldName() const { return _worldName; }
  void Show(bool flag, bool showCloseButton);
  void UpdateRecords();
  void Initialize();
  /// The row a score would take: none, as no row is filled.
  int GetLeaderboardRankIndex(int score) const;
  int CurrentPlayerPosition() const { return _currentPlayerPosition; }
  bool AreFriendsProcessed() const { return _areFriendsProcessed; }

  void OnLoggedInToFacebook(bool flag);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void CloseButtonOnClick(ButtonComponent& button);
  void ConnectButtonOnClick(ButtonComponent& button);
  void NativeLeaderboardsButtonOnClick(ButtonComponent& button);
  void Close();
  void Connect();
  void ListenToServer();
  void ClientOnReceivedHighscores(std::optional<GetFacebookFriendsHighscoresResponseModel> answer);
  void ClientOnReceivedSetHighscoreResponse(std::optional<SetHighscoreResponseModel> answer);

  korvath::WorldName _worldName = korvath::WorldName::Summerland;
  Ref<RectTransform> _recordsParent;
  int _maxRecordsAmount = 10;
  Ref<ButtonComponent> _connectButton;
  Ref<ButtonComponent> _closeButton;
  Ref<ButtonComponent> _nativeLeaderboardsButton;
  Ref<Label> _connectButtonLabel;
  Ref<Label> _connectionProblemLabel;
  Ref<Animator> _windowAnimator;
  Ref<NativeLeaderboards> _nativeLeaderboards;
  Ref<GameObject> _googlePlayGamesView;
  Ref<GameObject> _gameCenterView;
  Ref<BackButtonHandler> _backButtonHandler;
  std::map<int, Ref<FacebookLeaderboardRecord>> _records;
  int _currentPlayerPosition = 0;
  bool _areFriendsProcessed = false;
};

}  // namespace korvath
