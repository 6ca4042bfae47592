#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BackButtonHandler;
class Button;
class GameObject;
class Label;
class Slider;
class TextLocalizator;

/// The offer after a death: revive for crowns (free the first time ever) while a bar runs down; every tap on the
/// play field takes a second off. Declining, the back key or the bar running out ends the round.
class ReviveOffer final : public Component {
 public:
  static ReviveOffer* Instance() { return _instance.Get(); }
  static bool IsShown() { return _isShown; }

  void Show();
  /// The price in crowns for a round of `points` in a normal world.
  static int NormalWorldPrice(int points);
  /// The price in an adventure world after `revives` paid revives this round: the base, doubled for each.
  static int AdventurePrice(int basePrice, int revives);
  /// The advertisement button shows its "available" back.
  bool IsAdButtonAvailable() const;
  void SetIsAdButtonAvailable(bool available);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void YesOnClick();
  void NoOnClick();
  void AdOnClick();
  void InputManagerOnTouchStarted(const std::vector<GameObject*>& touched);
  void AdManagerOnAdFinished(std::string tag);
  void GameControllerOnRoundFinished();
  void Revive();
  void Decline();

  static inline Ref<ReviveOffer> _instance;
  static inline bool _isShown = false;
  Ref<GameObject> _crownsBlock;
  Ref<Label> _crownPrice;
  int _revivePrice = 0;
  Ref<GameObject> _freeText;
  Ref<BackButtonHandler> _backButtonHandler;
  Ref<Slider> _slider;
  float _availableTime = 5;
  float _curTimer = 0;
  bool _isCounting = false;
  bool _isTutorial = false;
  Ref<Button> _yesButton;
  Ref<Button> _noButton;
  Ref<Button> _adButton;
  Ref<GameObject> _adButtonAvailableBack;
  Ref<GameObject> _adButtonDisabledBack;
  Ref<TextLocalizator> _adUnavailableHint;
  std::string _maxAdPointsReached;
  std::string _videoNotLoaded;
  int _curRevivesNum = 0;
  int _adventuresReviveBasePrice = 10;
};

}  // namespace korvath
