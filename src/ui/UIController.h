#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level/WorldName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;
class BackButtonHandler;
class Button;
class CanvasImage;
class DialogWindow;
class GameController;
class GameObject;
class GameOverScreen;
class KingsChestWindow;
class AdRewardWindow;
class PiggyBankBonus;
class PremiumPackWindow;
class Label;
class QuitDialog;
class QuestsWindow;
class FollowersWindow;
class BuyFollowerConfirmationDialog;
class RectTransform;
class ShopController;
class StartMenuScreen;
class TextLocalizator;
class TournamentsWindow;
class UpdateAvailabilityWindow;
class Weapon;
class ScrollInterface;
class TowerPowerUpgradeNotification;
class TowerSpellInformationWindow;
class WeaponPalette;
class ButtonComponent;
class CharacterController;
class Window;

/// The screen director: it shows the start menu between rounds, hides it when the hero sets off, keeps the coin
/// counter of the round, hands a death to the revive offer and the end of a round to the game-over screen, and
/// brings the menu back after a restart. It also drives the small pieces around a round: the bottom panel, the
/// currency strip, the tap text, the weapon-found line, the intro's unlock line, the tutorial curtains and the
/// settings window that the pause button opens.
class UIController final : public Component {
 public:
  static UIController* Instance() { return _instance.Get(); }

  /// The interface takes the player's go.
  bool IsUiActive = true;

  // The round's flow.
  void ShowStartMenu();
  void HideStartMenu();
  void GameStart();
  void OfferRevive();
  void GameOver();
  void GameReset();
  static void AddCoin(int CoinsNum);

  // The bottom panel and the currency strip.
  void ShowBotPanel();
  void HideBotPanel();
  void RolloutBotPanel();
  void RolldownBotPanel();
  void ShowCurrencyPanel();
  void HideAllCurrencyPanel();
  void HideCurrencyPanel();
  void ShowCoins();
  void HideGameOverMenu();

  // The start menu's pieces.
  void StartScreenIntro();
  void HideStartMenuForArmor();
  void DeactivateStartMenu();
  void UiActivator() { IsUiActive = true; }
  void UiDeactivator() { IsUiActive = false; }

  // The intro, the tutorial and the princess.
  void IntroPause();
  void HideUnlockLine();
  void ShowCustomShareButton();
  void ShowCurtains();
  void HideCurtains();
  void HideUi();

  // The helmet window: a strip of every helmet, the previewed one worn by the hero on the tower.
  void ArmorButtonOnClick();
  /// The camera has reached the hero tower.
  void ShowArmor();
  void CheckArmor(const std::string& characterId);
  /// A helmet icon's click: the helmet at that place of the settings' list, while the window is open.
  void CheckArmor(int characterIndex);
  void CenterArmorWindowOnHelmet(const std::string& helmetId, bool immediately);
  void SelectArmorButtonOnClick();
  void CloseArmorWindowButtonOnClick();
  void HideArmor(bool applySelectedCharacter);
  void BuyArmor();
  /// The icons of the strip, one per helmet of the settings' list.
  const std::vector<Ref<CanvasImage>>& ArmorWindowHelmets() const { return ArmorImages; }
  bool IsArmorWindowOpen() const { return _isArmorWindowOpen; }
  /// The strip is on its way to the helmet it was last centred on.
  bool IsArmorStripSliding() const { return _armorWindowXOffset.has_value(); }
  const std::string& ArmorWindowSelectedHelmetId() const { return _armorWindowSelectedHelmetId; }
  /// Canvas units: the strip's pitch is an icon and a gap.
  static constexpr float HelmetIconWidth = 100;
  static constexpr float HelmetsSpacing = 50;
  /// The strip's place for centring helmet `index` in a viewport `viewport` wide on a strip `strip` wide.
  static float ArmorStripOffset(int index, float viewport, float strip);

  // The new-helmet window.
  void ShowPurchaseWindow(const std::string& characterId, bool isNew);
  void ShowPurchaseWindowButtons();
  void HidePurchaseWindowButtons();
  void OnClosePurchaseWindowClicked();
  void OnEquipButtonClicked();
  void HidePurchaseWindow();
  bool IsPurchaseWindowOpen() const;

  // Weapons, the energy bar, settings.
  void FindingAppear(const Weapon& weapon);
  void EnableEnergyBar();
  void ShowDashEnergyBar();
  void ShowSettings();
  void HideSettings();
  /// The pause button is there while the hero runs: from the round's start (and a revive) to his death.
  void ShowPauseButton();
  void HidePauseButton();
  /// The weapon palette back after a revive; Downhill has none.
  void ShowWeaponPalette();

  /// The best-score label of the start menu.
  TextLocalizator* BestScore() const { return _bestScore.Get(); }
  korvath::GameOverScreen* GameOverScreen() const { return _gameOverScreen.Get(); }
  korvath::StartMenuScreen* StartMenuScreen() const { return _startMenuScreen.Get(); }
  korvath::QuitDialog* QuitDialog() const { return _quitDialog.Get(); }
  korvath::QuestsWindow* QuestsWindow() const { return _questsWindow.Get(); }
  korvath::FollowersWindow* FollowersWindow() const { return _followersWindow.Get(); }
  korvath::BuyFollowerConfirmationDialog* BuyFollowerConfirmationDialog() const {
    return _buyFollowerConfirmationDialog.Get();
  }
  GameObject* SettingsWindow() const { return _settingsWindow.Get(); }
  GameObject* UnlockLine() const { return _unlockLine.Get(); }
  GameObject* CustomShareButton() const { return _customShareButton.Get(); }
  GameObject* TopCurtain() const { return _topCurtain.Get(); }
  GameObject* BotCurtain() const { return _botCurtain.Get(); }
  korvath::Window* AdventuresWindow() const { return _adventuresWindow.Get(); }
  /// Read by the hero when it starts.
  korvath::WeaponPalette* WeaponPalette() const { return _weaponPalette.Get(); }
  /// The in-round spell display; the spells refresh it.
  korvath::ScrollInterface* ScrollInterface() const { return _scrollInterface.Get(); }
  korvath::KingsChestWindow* KingsChestWindow() const { return _kingsChestWindow.Get(); }
  korvath::ShopController* ShopController() const { return _shopController.Get(); }
  korvath::TowerSpellInformationWindow* TowerSpellInformationWindow() const {
    return _towerSpellInformationWindow.Get();
  }
  korvath::TowerPowerUpgradeNotification* TowerPowerUpgradeNotification() const {
    return _towerPowerUpgradeNotification.Get();
  }
  /// The dialog that says why a permission is asked for before the game asks for it.
  DialogWindow* PermissionsExplanationWindow() const { return _permissionsExplanationWindow.Get(); }
  korvath::PremiumPackWindow* TempOfferWindow() const { return _tempOfferWindow.Get(); }
  korvath::PremiumPackWindow* SummerPackWindow() const { return _summerPackWindow.Get(); }
  korvath::PremiumPackWindow* WinterPackWindow() const { return _winterPackWindow.Get(); }
  /// The pop-up of the piggy bank's extra coins, which the round director shows.
  korvath::PiggyBankBonus* PiggyBankBonus() const { return _piggyBankBonus.Get(); }
  /// The notice of a newer version; the start menu shows it once.
  korvath::UpdateAvailabilityWindow* UpdateAvailabilityWindow() const { return _updateAvailabilityWindow.Get(); }
  korvath::TournamentsWindow* TournamentsWindow() const { return _tournamentsWindow.Get(); }

  /// The counter's text for a coin total: the number below 10000, else thousands followed by " K".
  static std::string CoinCounterText(int32_t coins);
  /// Whether any locked-chest slot holds a chest (false before the panel has woken).
  static bool AnyChestSlotTaken();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void KingsChestWindowOnClosed(Window& window);
  void CurrentWorldNameOnChanged(WorldName world);

  void ResetStep();
  void GameplayCameraOnOrientationChanged();
  void IsInitializedOnChanged(bool initialized);
  void DestroyCurtains();
  void FlashWindowAppear();
  void FlashWindowHide();
  void QuestsWindowOnClosed();
  /// Opens the quests window over the start screen as its pop-up.
  void ShowQuestsPopup();
  /// Opens the first offer pack due to pop up over the start screen; false when none is.
  bool ShowPackPopup();
  void SetStrip(bool active, bool withCoins);
  void StartArmorWindow();
  void SlideArmorStrip(float dt);
  void PlayArmorWindow(const char* state);
  void FillWeaponIcons(const std::vector<Ref<CanvasImage>>& icons, const CharacterController& helmet);
  void LeaveArmorWindow(bool apply, bool clickSound);
  static void Activate(const Ref<GameObject>& object, bool active);
  static bool AnyUnplayedHelmet();
  void ShowTowerButtonState();
  static void PlayOn(const Ref<Animator>& animator, const char* state);

  static inline Ref<UIController> _instance;
  bool _canDisplayPopupOnStartScreen = true;
  int32_t _counterCoins = -1;
  RoutineHandle _resetStepHandle;
  RoutineHandle _weaponLineHandle;

  Ref<GameController> _gameController;
  Ref<GameObject> _tapText;
  Ref<RectTransform> _tapTextTransform;
  Ref<TextLocalizator> _bestScore;
  Ref<GameObject> _armorButton;
  Ref<GameObject> _upgradeTowerButton;
  Ref<GameObject> _kingsShopButton;
  Ref<GameObject> _botPanel;
  Ref<GameObject> _currencyBack;
  Ref<Label> _coinCounter;
  Ref<GameObject> _coinImage;
  Ref<GameObject> _star;
  Ref<GameObject> _starsText;
  Ref<GameObject> _crown;
  Ref<GameObject> _crownsText;
  Ref<GameObject> _score;
  Ref<GameObject> _weaponLine;
  Ref<TextLocalizator> _weaponName;
  Ref<CanvasImage> _weaponIcon;
  Ref<GameObject> _unlockLine;
  Ref<GameObject> _customShareButton;
  Ref<GameObject> _topCurtain;
  Ref<GameObject> _botCurtain;
  Ref<GameObject> _flashWindow;
  Ref<GameObject> _settingsWindow;
  Ref<korvath::Window> _adventuresWindow;
  Ref<GameObject> _energyBarInst;
  Ref<korvath::GameOverScreen> _gameOverScreen;
  Ref<korvath::KingsChestWindow> _kingsChestWindow;
  Ref<korvath::AdRewardWindow> _adRewardWindow;
  Ref<korvath::ShopController> _shopController;
  Ref<korvath::StartMenuScreen> _startMenuScreen;
  Ref<korvath::QuitDialog> _quitDialog;
  Ref<DialogWindow> _permissionsExplanationWindow;
  Ref<korvath::UpdateAvailabilityWindow> _updateAvailabilityWindow;
  Ref<korvath::TournamentsWindow> _tournamentsWindow;
  Ref<korvath::QuestsWindow> _questsWindow;
  Ref<korvath::PremiumPackWindow> _tempOfferWindow;
  Ref<korvath::PremiumPackWindow> _summerPackWindow;
  Ref<korvath::PremiumPackWindow> _winterPackWindow;
  Ref<korvath::PiggyBankBonus> _piggyBankBonus;
  Ref<korvath::FollowersWindow> _followersWindow;
  Ref<korvath::BuyFollowerConfirmationDialog> _buyFollowerConfirmationDialog;
  Ref<korvath::WeaponPalette> _weaponPalette;
  Ref<korvath::ScrollInterface> _scrollInterface;
  Ref<korvath::TowerSpellInformationWindow> _towerSpellInformationWindow;
  Ref<korvath::TowerPowerUpgradeNotification> _towerPowerUpgradeNotification;
  Ref<ButtonComponent> _pauseButton;

  // The helmet window.
  Ref<GameObject> ArmorWindow;
  Ref<RectTransform> _armorWindowContent;
  std::vector<Ref<CanvasImage>> ArmorImages;
  std::vector<Ref<CanvasImage>> _armorWindowAvailableWeaponsIcons;
  Ref<TextLocalizator> _selectedHelmetName;
  Ref<GameObject> ArmorWindowPlayButton;
  Ref<ButtonComponent> _selectArmorButton;
  Ref<ButtonComponent> _closeArmorWindowButton;
  Ref<GameObject> BuyArmorButton;
  Ref<Label> ArmorPrice;
  Ref<CanvasImage> _buyButtonStar;
  Ref<BackButtonHandler> _armorWindowBackButtonHandler;
  Ref<Animator> _armorWinAnim;
  RoutineHandle _armorWinAnimHandle;
  bool _isArmorWindowOpen = false;
  std::string _armorWindowSelectedHelmetId;
  std::optional<float> _armorWindowXOffset;

  // The new-helmet window.
  Ref<GameObject> PurchaseWindow;
  Ref<Animator> _animPurchaseWindow;
  Ref<CanvasImage> PurchasedArmor;
  Ref<TextLocalizator> _findName;
  std::vector<Ref<CanvasImage>> _purchaseWindowAvailableWeaponsIcons;
  Ref<GameObject> _purchaseWindowEquipButton;
  Ref<GameObject> _purchaseWindowCloseButton;
  Ref<GameObject> _purchaseWindowShareButton;
  Ref<GameObject> _cartoonLightPurchaseWindow;
  Ref<BackButtonHandler> _purchaseWindowBackButtonHandler;

  Ref<Animator> _settingsWinAnim;
  Ref<Animator> _animArmorButton;
  Ref<Animator> _animKingShopButton;
  Ref<Animator> _animUpgradeTowerButton;
  Ref<Animator> _animWeapnLine;
  Ref<Animator> _animUnlockLine;
  Ref<Animator> _animTopCurtain;
  Ref<Animator> _animBotCurtain;
  Ref<Animator> _animFlashWindow;
};

}  // namespace korvath
