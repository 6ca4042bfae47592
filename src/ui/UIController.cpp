/*
 * Decides which menu pieces, panels and windows are up at each stage of a round. The stages run
 * from ShowStartMenu through GameStart, OfferRevive and GameOver to GameReset, which returns to
 * the menu by way of ResetStep. IsUiActive lets HideStartMenu and HideStartMenuForArmor do their
 * work, and _canDisplayPopupOnStartScreen allows one pop-up in place of the menu until the next
 * reset. Many scene references are optional, so pieces are mostly reached through Activate,
 * AnimatorOf and PlayOn, which accept a missing one. Delayed steps are mostly handed to
 * CoroutinesHolder and test that their target still exists.
 */
#include "ui/UIController.h"

#include <string>

#include "arsenal/followers/FollowersManager.h"
#include "arsenal/weapons/Weapon.h"
#include "arsenal/weapons/WeaponPalette.h"
#include "core/CoroutinesHolder.h"
#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataPremiumPacks.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataTower.h"
#include "core/data/GameDataTutorial.h"
#include "core/settings/GameSettings.h"
#include "core/texts/TextLocalizator.h"
#include "level/LevelController.h"
#include "level/WorldName.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"
#include "platform/time/TrustedClock.h"
#include "progression/packs/PremiumPackManager.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsManager.h"
#include "round/GameController.h"
#include "round/GameplayCamera.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"
#include "ui/GameOverScreen.h"
#include "ui/HeartsPanel.h"
#include "ui/PiggyBankBonus.h"
#include "ui/QuitDialog.h"
#include "ui/ScoreScript.h"
#include "ui/ScrollInterface.h"
#include "ui/ShopController.h"
#include "ui/StartMenuScreen.h"
#include "ui/UiAudioManager.h"
#include "ui/Window.h"
#include "windows/AdRewardWindow.h"
#include "windows/ChestPanel.h"
#include "windows/DialogWindow.h"
#include "windows/KingsChestWindow.h"
#include "windows/UpdateAvailabilityWindow.h"
#include "windows/followers/BuyFollowerConfirmationDialog.h"
#include "windows/followers/FollowersWindow.h"
#include "windows/packs/PremiumPackWindow.h"
#include "windows/quests/QuestsWindow.h"
#include "windows/tournaments/TournamentsWindow.h"
#include "windows/tower/TowerPowerUpgradeNotification.h"
#include "windows/tower/TowerSpellInformationWindow.h"

namespace korvath {

KORVATH_COMPONENT(UIController);

namespace {
// From this many game sessions on the start menu is the full one, whatever the chests and the
// tutorial say.
constexpr int kFullMenuSessions = 5;
constexpr float kBotPanelHideDelay = 0.2f;
constexpr float kDeactivateStartMenuDelay = 2.0f;
constexpr float kResetStepDelay = 0.3f;
constexpr float kWeaponLineSeconds = 2.0f;
constexpr float kHeartsPanelDelay = 0.01f;
constexpr float kUnlockLineSeconds = 5.0f;
constexpr float kCurtainsSeconds = 1.0f;
constexpr float kFlashDelay = 3.0f;
constexpr float kFlashSeconds = 4.0f;
// Portrait: above the hero, who stands lower on the tall screen, and well under the best score.
const glm::vec2 kTapTextPortrait{0, 120};
// Where the start menu lays it out: any higher and the banner's room lifts it onto the best score.
const glm::vec2 kTapTextLandscape{0, -70};

// Gives null both for a missing object and for one without an Animator, so the animators cached in
// Start have to be tested before use.
Animator* AnimatorOf(const Ref<GameObject>& object) { return object ? object->GetComponent<Animator>() : nullptr; }

}  // namespace

void UIController::Describe(Fields& fields) {
  fields("GameController", _gameController).Optional();
  fields("TapText", _tapText);
  fields("TapTextTransform", _tapTextTransform).Optional();
  fields("BestScore", _bestScore);
  fields("ArmorButton", _armorButton).Optional();
  fields("UpgradeTowerButton", _upgradeTowerButton).Optional();
  fields("_kingsShopButton", _kingsShopButton).Optional();
  fields("BotPanel", _botPanel).Optional();
  fields("CurrencyBack", _currencyBack).Optional();
  fields("CoinCounter", _coinCounter);
  fields("CoinImage", _coinImage).Optional();
  fields("Star", _star).Optional();
  fields("StarsText", _starsText).Optional();
  fields("Crown", _crown).Optional();
  fields("CrownsText", _crownsText).Optional();
  fields("Score", _score);
  fields("WeaponLine", _weaponLine).Optional();
  fields("WeaponName", _weaponName).Optional();
  fields("WeaponIcon", _weaponIcon).Optional();
  fields("UnlockLine", _unlockLine).Optional();
  fields("CustomShareButton", _customShareButton).Optional();
  fields("TopCurtain", _topCurtain).Optional();
  fields("BotCurtain", _botCurtain).Optional();
  fields("_flashWindow", _flashWindow).Optional();
  fields("SettingsWindow", _settingsWindow).Optional();
  fields("AdventuresWindow", _adventuresWindow).Optional();
  fields("_energyBarInst", _energyBarInst).Optional();
  fields("_gameOverScreen", _gameOverScreen).Optional();
  fields("_kingsChestWindow", _kingsChestWindow).Optional();
  fields("_adRewardWindow", _adRewardWindow).Optional();
  fields("_shopController", _shopController).Optional();
  fields("_startMenuScreen", _startMenuScreen).Optional();
  fields("_questsWindow", _questsWindow).Optional();
  fields("_tempOfferWindow", _tempOfferWindow).Optional();
  fields("_summerPackWindow", _summerPackWindow).Optional();
  fields("_winterPackWindow", _winterPackWindow).Optional();
  fields("_piggyBankBonus", _piggyBankBonus).Optional();
  fields("_followersWindow", _followersWindow).Optional();
  fields("_buyFollowerConfirmationDialog", _buyFollowerConfirmationDialog).Optional();
  fields("_quitDialog", _quitDialog).Optional();
  fields("_permissionsExplanationWindow", _permissionsExplanationWindow).Optional();
  fields("_updateAvailabilityWindow", _updateAvailabilityWindow).Optional();
  fields("_tournamentsWindow", _tournamentsWindow).Optional();
  fields("_weaponPalette", _weaponPalette).Optional();
  fields("_scrollInterface", _scrollInterface).Optional();
  fields("_towerSpellInformationWindow", _towerSpellInformationWindow).Optional();
  fields("_towerPowerUpgradeNotification", _towerPowerUpgradeNotification).Optional();
  fields("_pauseButton", _pauseButton).Optional();
  fields("ArmorWindow", ArmorWindow).Optional();
  fields("_armorWindowContent", _armorWindowContent).Optional();
  fields("ArmorImages", ArmorImages);
  fields("_armorWindowAvailableWeaponsIcons", _armorWindowAvailableWeaponsIcons);
  fields("_selectedHelmetName", _selectedHelmetName).Optional();
  fields("ArmorWindowPlayButton", ArmorWindowPlayButton).Optional();
  fields("_selectArmorButton", _selectArmorButton).Optional();
  fields("_closeArmorWindowButton", _closeArmorWindowButton).Optional();
  fields("BuyArmorButton", BuyArmorButton).Optional();
  fields("ArmorPrice", ArmorPrice).Optional();
  fields("_buyButtonStar", _buyButtonStar).Optional();
  fields("_armorWindowBackButtonHandler", _armorWindowBackButtonHandler).Optional();
  fields("_armorWinAnim", _armorWinAnim).Optional();
  fields("PurchaseWindow", PurchaseWindow).Optional();
  fields("_animPurchaseWindow", _animPurchaseWindow).Optional();
  fields("PurchasedArmor", PurchasedArmor).Optional();
  fields("_findName", _findName).Optional();
  fields("_purchaseWindowAvailableWeaponsIcons", _purchaseWindowAvailableWeaponsIcons);
  fields("_purchaseWindowEquipButton", _purchaseWindowEquipButton).Optional();
  fields("_purchaseWindowCloseButton", _purchaseWindowCloseButton).Optional();
  fields("_purchaseWindowShareButton", _purchaseWindowShareButton).Optional();
  fields("_cartoonLightPurchaseWindow", _cartoonLightPurchaseWindow).Optional();
  fields("_purchaseWindowBackButtonHandler", _purchaseWindowBackButtonHandler).Optional();
  // Each string is spelled apart from its method, so renaming the method does not rename it.
  // IntroPause asks for "HideUnlockLine" by that same string.
  fields.Message("ShowStartMenu", &UIController::ShowStartMenu);
  // The cast picks the version of CheckArmor that takes an int; the address of an overloaded
  // method is ambiguous on its own.
  fields.Message("CheckArmor", static_cast<void (UIController::*)(int)>(&UIController::CheckArmor));
  fields.Message("BuyArmor", &UIController::BuyArmor);
  fields.Message("OnClosePurchaseWindowClicked", &UIController::OnClosePurchaseWindowClicked);
  fields.Message("OnEquipButtonClicked", &UIController::OnEquipButtonClicked);
  fields.Message("HideStartMenu", &UIController::HideStartMenu);
  fields.Message("HideStartMenuForArmor", &UIController::HideStartMenuForArmor);
  fields.Message("HideUnlockLine", &UIController::HideUnlockLine);
  fields.Message("UiActivator", &UIController::UiActivator);
  fields.Message("UiDeactivator", &UIController::UiDeactivator);
  fields.Message("ShowSettings", &UIController::ShowSettings);
  fields.Message("HideSettings", &UIController::HideSettings);
}

void UIController::Awake() { _instance = this; }

void UIController::Start() {
  // Animators are looked up once here and reused by the show and hide methods. Each handler this
  // method adds has its Remove in OnDestroy, because the static events outlive this object; a new
  // subscription needs the same pair.
  _settingsWinAnim = AnimatorOf(_settingsWindow);
  _animArmorButton = AnimatorOf(_armorButton);
  _animKingShopButton = AnimatorOf(_kingsShopButton);
  _animUpgradeTowerButton = AnimatorOf(_upgradeTowerButton);
  _animWeapnLine = AnimatorOf(_weaponLine);
  _animUnlockLine = AnimatorOf(_unlockLine);
  _animTopCurtain = AnimatorOf(_topCurtain);
  _animBotCurtain = AnimatorOf(_botCurtain);
  _animFlashWindow = AnimatorOf(_flashWindow);
  LevelController::CurrentWorldName().Changed.Add(this, &UIController::CurrentWorldNameOnChanged);
  if (_kingsChestWindow) _kingsChestWindow->Closed.Add(this, &UIController::KingsChestWindowOnClosed);
  if (_followersWindow) _followersWindow->Initialize();
  // The start menu may not have woken yet when the quests window comes up as the first pop-up: the director
  // brings the menu back when the window closes.
  if (_questsWindow) _questsWindow->Closed.Add(this, &UIController::QuestsWindowOnClosed);
  // Quests may become ready before or after this point. If they are ready the window is
  // initialized at once, otherwise IsInitializedOnChanged does it when the flag turns true.
  if (QuestsManager::IsInitialized().Value()) {
    if (_questsWindow) _questsWindow->Initialize();
  } else {
    QuestsManager::IsInitialized().Changed.Add(this, &UIController::IsInitializedOnChanged);
  }
  GameplayCamera::OrientationChanged.Add(this, &UIController::GameplayCameraOnOrientationChanged);
  StartArmorWindow();
}

void UIController::OnDestroy() {
  LevelController::CurrentWorldName().Changed.Remove(this, &UIController::CurrentWorldNameOnChanged);
  if (_kingsChestWindow) _kingsChestWindow->Closed.Remove(this, &UIController::KingsChestWindowOnClosed);
  GameplayCamera::OrientationChanged.Remove(this, &UIController::GameplayCameraOnOrientationChanged);
  // This handler is present only while quests are still not ready: Start may never have added it,
  // and IsInitializedOnChanged drops it once it has done its work.
  QuestsManager::IsInitialized().Changed.Remove(this, &UIController::IsInitializedOnChanged);
  if (_questsWindow) _questsWindow->Closed.Remove(this, &UIController::QuestsWindowOnClosed);
}

void UIController::QuestsWindowOnClosed() { ShowStartMenu(); }

void UIController::CurrentWorldNameOnChanged(WorldName world) {
  // Covers a switch to Downhill while the palette is up. ShowWeaponPalette refuses to show it in
  // that world, so the two tests have to name the same worlds.
  if (world == WorldName::Downhill && _weaponPalette) _weaponPalette->Hide();
}

void UIController::IsInitializedOnChanged(bool initialized) {
  if (!initialized) return;
  // Unsubscribed at the first true, so a later change of the flag does not initialize the window a
  // second time.
  QuestsManager::IsInitialized().Changed.Remove(this, &UIController::IsInitializedOnChanged);
  if (_questsWindow) _questsWindow->Initialize();
}

void UIController::ShowQuestsPopup() {
  // Uses up the one pop-up allowed. When the window closes, QuestsWindowOnClosed calls
  // ShowStartMenu again, and with this flag cleared that call goes on to the menu instead of
  // opening another pop-up.
  _canDisplayPopupOnStartScreen = false;
  QuestsWindow::SetWasDisplayed(true);
  // Callers must have tested _questsWindow, as ShowStartMenu and ResetStep do; it is used here
  // without a check.
  _questsWindow->Show(true);
  ShowBotPanel();
}

bool UIController::ShowPackPopup() {
  const PremiumPackManager& packs = PremiumPackManager::Instance();
  const struct {
    const PremiumPackDescription& pack;
    PremiumPackWindow* window;
    float offset;
  } popups[] = {
      {PremiumPackManager::TempOffer(), _tempOfferWindow.Get(), GameSettings::TempOfferWindowDisplayTimeOffset()},
      {PremiumPackManager::SummerPack(), _summerPackWindow.Get(), GameSettings::SummerPackWindowDisplayTimeOffset()},
      {PremiumPackManager::WinterPack(), _winterPackWindow.Get(), GameSettings::WinterPackWindowDisplayTimeOffset()},
  };
  const DateTime now = TrustedClock::Now();
  // The table's order is the priority: temporary offer, then summer, then winter. The first pack
  // that has a window, is on offer and is due ends the search, so one call opens at most one
  // window and the others keep their show times.
  for (const auto& popup : popups) {
    if (!popup.window || !packs.IsOffered(popup.pack.ProductId())) continue;
    // Held by reference, so the new show time below is written to the stored data and not to a
    // copy.
    GameData::PremiumPacks::Data& data = GameData::PremiumPacks::GetData(popup.pack.ProductId());
    if (data.NextShowTime() > now) continue;
    _canDisplayPopupOnStartScreen = false;
    // The next showing is counted from now, not from the old due time. With an offset of 3600, a
    // window shown at 10:00 is held back until 11:00, however long it had been due.
    data.SetNextShowTime(now.AddSeconds(popup.offset));
    if (_startMenuScreen) _startMenuScreen->ShowPackWindow(popup.window);
    return true;
  }
  return false;
}

void UIController::KingsChestWindowOnClosed(Window& /*window*/) {
  // The game-over screen comes back after the free gift.
  if (_gameController && _gameController->isGameOver) GameOver();
}

void UIController::Activate(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

bool UIController::AnyChestSlotTaken() {
  // A missing panel counts as no chest taken, so ShowStartMenu then decides by the session count
  // and the tutorial flag alone. With a panel, a slot in any state other than Empty is enough.
  const ChestPanel* panel = ChestPanel::Instance();
  if (!panel) return false;
  for (const Ref<ChestSlot>& slot : panel->Slots())
    if (slot && slot->State().Value() != ChestSlot::SlotState::Empty) return true;
  return false;
}

bool UIController::AnyUnplayedHelmet() {
  // Stops at the first collected helmet with no rounds played. ShowStartMenu lets the armor button
  // blink for it, so the blinking ends once each collected helmet has been played.
  for (const std::string& helmet : GameData::Characters::Collected())
    if (GameData::Characters::GetPlayedRoundCount(helmet) == 0) return true;
  return false;
}

// The tower opens from its unlock round on: before it the button takes no taps and its icon is grey. It blinks
// while the stars held pay for the next floor.
void UIController::ShowTowerButtonState() {
  // Callers must have tested _upgradeTowerButton, which is used below without a check.
  const bool unlocked = GameSettings::GameSessionsAmount() >= GameSettings::TowerUnlockRound();
  if (auto* button = _upgradeTowerButton->GetComponent<Button>()) button->SetInteractable(unlocked);
  // Only the first image whose object is named "Icon" is tinted, so the button's other images keep
  // their colours. Renaming that object in the scene would leave the icon untinted.
  for (CanvasImage* image : _upgradeTowerButton->GetComponentsInChildren<CanvasImage>(true)) {
    if (image->GetGameObject().Name() != "Icon") continue;
    image->SetColor(unlocked ? Color::White() : Color{0.7529412f, 0.7529412f, 0.7529412f, 1});
    break;
  }
  const int level = GameData::Tower::CurrentLevel().Value().Decoded();
  // The level limit is tested first, so no price is asked for past the last floor.
  if (level < GameData::Tower::MaxLevel() &&
      GameData::Tower::GetLevelUpgradePrice(level) < GameData::Resources::Stars().Value().Decoded())
    PlayOn(_animUpgradeTowerButton, "Blinking");
}

void UIController::PlayOn(const Ref<Animator>& animator, const char* state) {
  // An animator on an inactive object is passed over without a word. Whoever wants a state played
  // must activate the object first, as ShowStartMenu and ShowCurtains do.
  if (animator && animator->GetGameObject().ActiveInHierarchy()) animator->Play(state, true);
}

std::string UIController::CoinCounterText(int32_t coins) {
  // Thousands are cut, not rounded: 9999 stays "9999", 10000 becomes "10 K" and 12999 becomes "12
  // K".
  if (coins < 10000) return std::to_string(coins);
  return std::to_string(coins / 1000) + " K";
}

// ---- The round's flow ----

void UIController::ShowStartMenu() {
  // Set ahead of the early returns, so a later HideStartMenu is not turned away when something
  // else came up instead of the menu. The followers check goes first, then the pack pop-up, then
  // the quests pop-up, and each of them can end the call before the menu is laid out.
  IsUiActive = true;
  if (FollowersManager::Instance().CheckFollowers()) {
    GameController& round = GameController::Instance();
    round.IsIntroPlayed = false;
    round.IsIntroPlaying = false;
    round.IsIntroPause = false;
    GameController::SetIsGoButtonActive(true);
    return;
  }
  // ShowPackPopup clears the flag only when it finds a pack that is due, so a false result leaves
  // the quests pop-up its turn in the next test.
  if (_canDisplayPopupOnStartScreen && ShowPackPopup()) return;
  if (_canDisplayPopupOnStartScreen && _questsWindow && !QuestsWindow::WasDisplayed() &&
      QuestsManager::AreQuestsAvailable()) {
    ShowQuestsPopup();
    return;
  }
  Activate(_tapText, true);
  Activate(_currencyBack, true);
  // Asked once and used twice: a taken slot calls for the full menu here and for the chests panel
  // further down.
  const bool anyChest = AnyChestSlotTaken();
  // Any one of the three conditions is enough. A player with 2 sessions and a chest in a slot gets
  // the full menu, while one with 4 sessions, no chest and the tutorial's free chest unused gets
  // the short one.
  const bool fullMenu = GameSettings::GameSessionsAmount() >= kFullMenuSessions ||
                        GameData::Tutorial::IsFreeLockedChestUsed() || anyChest;
  if (fullMenu) {
    ShowBotPanel();
    if (_armorButton) {
      _armorButton->SetActive(true);
      PlayOn(_animArmorButton, "Appearance");
      PlayOn(_animArmorButton, AnyUnplayedHelmet() ? "Blinking" : "Idle");
    }
    if (_upgradeTowerButton) {
      _upgradeTowerButton->SetActive(true);
      PlayOn(_animUpgradeTowerButton, "Appearance");
      ShowTowerButtonState();
    }
    if (_kingsShopButton) {
      _kingsShopButton->SetActive(true);
      PlayOn(_animKingShopButton, "Appearance");
      // Blinks once the next gift's time has passed on the trusted clock, so changing the scene or
      // waiting in the menu does not matter until this method runs again.
      PlayOn(_animKingShopButton, GameData::NextGiftTime().Value() < TrustedClock::Now() ? "Blinking" : "Idle");
    }
  } else {
    Activate(_armorButton, false);
    HideBotPanel();
  }
  if ((GameData::Tutorial::IsFreeLockedChestUsed() || anyChest) && ChestPanel::Instance())
    ChestPanel::Instance()->ShowChestsPanel();
  Activate(_coinImage, true);
  if (_coinCounter) _coinCounter->GetGameObject().SetActive(true);
  // Has to follow the branch above: in the short menu HideBotPanel switches these same four pieces
  // off, and they would stay off if this came first.
  for (auto* piece : {&_star, &_starsText, &_crown, &_crownsText}) Activate(*piece, true);
  if (_bestScore) {
    _bestScore->GetGameObject().SetActive(true);
    _bestScore->SetParams({GameData::GetWorldHighscore(LevelController::CurrentWorldName().Value())});
  }
  // Captures nothing and looks the panel up when the delay ends, so a panel that appears in the
  // meantime is found and one that has gone is skipped.
  CoroutinesHolder::Instance().AfterSeconds(kHeartsPanelDelay, [] {
    if (HeartsPanel* hearts = HeartsPanel::Instance()) hearts->Show();
  });
  if (_startMenuScreen) _startMenuScreen->Show(fullMenu);
}

void UIController::HideStartMenu() {
  // Cancels the step GameReset may have left waiting, which would otherwise bring the menu back
  // just after it was hidden. It stands before the IsUiActive test so that the step is dropped
  // even when there is nothing to hide.
  CoroutinesHolder::Stop(_resetStepHandle);
  if (!IsUiActive) return;
  // The three buttons only play their exit here. Unlike GameStart, this method schedules no
  // DeactivateStartMenu, so their objects stay active.
  PlayOn(_animArmorButton, "Disappearance");
  Activate(_tapText, false);
  PlayOn(_animUpgradeTowerButton, "Disappearance");
  if (_bestScore) _bestScore->GetGameObject().SetActive(false);
  if (_startMenuScreen) _startMenuScreen->Hide(false);
  PlayOn(_animKingShopButton, "Disappearance");
  if (ChestPanel::Instance()) ChestPanel::Instance()->HideChestsPanel();
  if (HeartsPanel* hearts = HeartsPanel::Instance()) hearts->Hide();
}

void UIController::GameStart() {
  // The controller may be destroyed before the delays run out, so the callbacks hold this
  // reference and test it instead of using a bare pointer.
  Ref<UIController> self(this);
  // The menu leaves in stages: the exit animations start in this call, the bottom panel hides
  // after 0.2 s, and at 2 s DeactivateStartMenu switches the objects off. Doing that at once would
  // cut the animations short.
  CoroutinesHolder::Instance().AfterSeconds(kBotPanelHideDelay, [self] {
    if (self) self->HideBotPanel();
  });
  PlayOn(_animArmorButton, "Disappearance");
  Activate(_tapText, false);
  PlayOn(_animUpgradeTowerButton, "Disappearance");
  if (_bestScore) _bestScore->GetGameObject().SetActive(false);
  // Without a game controller the round counts as an ordinary one, and the score is shown.
  const bool tutorial = _gameController && _gameController->IsTutorial;
  Activate(_score, !tutorial);
  CoroutinesHolder::Instance().AfterSeconds(kDeactivateStartMenuDelay, [self] {
    if (self) self->DeactivateStartMenu();
  });
  // A round can start within the 0.3 s after a reset. Left waiting, the step would lay the start
  // menu over the running round.
  CoroutinesHolder::Stop(_resetStepHandle);
  if (_startMenuScreen) _startMenuScreen->Hide(false);
  // The coin image and counter are not in this list, so they keep their state during the round
  // while stars and crowns go.
  for (auto* piece : {&_crown, &_crownsText, &_star, &_starsText, &_currencyBack}) Activate(*piece, false);
  PlayOn(_animKingShopButton, "Disappearance");
  if (ChestPanel::Instance()) ChestPanel::Instance()->HideChestsPanel();
  if (HeartsPanel* hearts = HeartsPanel::Instance()) hearts->Hide();
  Activate(ArmorWindow, false);
  ShowPauseButton();
}

void UIController::OfferRevive() {
  HidePauseButton();
  // The offer lays the round's progress along the foot of the screen, where the palette stands.
  if (_weaponPalette) _weaponPalette->Hide();
  Activate(_energyBarInst, false);
  if (_gameOverScreen) _gameOverScreen->OfferRevive();
  // Brings back the strip that GameStart put away, and the coins with it, for as long as the offer
  // stands.
  Activate(_currencyBack, true);
  if (_coinCounter) _coinCounter->GetGameObject().SetActive(true);
  for (auto* piece : {&_coinImage, &_star, &_starsText, &_crown, &_crownsText}) Activate(*piece, true);
}

void UIController::GameOver() {
  // Also reached from KingsChestWindowOnClosed and HideSettings, so it can run more than once for
  // the same round and must stay repeatable.
  HidePauseButton();
  if (_gameOverScreen) _gameOverScreen->TryToActivate();
  Activate(_energyBarInst, false);
  // The round is over: its weapons would lie over the game-over screen's progress toward the next rescue. The
  // next round shows them again.
  if (_weaponPalette) _weaponPalette->Hide();
}

void UIController::GameReset() {
  if (_gameOverScreen) _gameOverScreen->Hide(true);
  // Allows the next start menu one pop-up again. It has to be set before ResetStep fires, since
  // ShowStartMenu reads it there.
  _canDisplayPopupOnStartScreen = true;
  Activate(_settingsWindow, false);
  HidePauseButton();
  // Reward windows still open go with the round; hiding one that is not up would announce a closing that never
  // happened.
  for (Window* window : {static_cast<Window*>(_adRewardWindow.Get()), static_cast<Window*>(_kingsChestWindow.Get())})
    if (window && window->GetGameObject().ActiveSelf()) window->Hide(true);
  Activate(_energyBarInst, false);
  GameController::SetIsGoButtonActive(true);
  Ref<UIController> self(this);
  // Started through a handle so that HideStartMenu and GameStart can cancel it during the 0.3 s
  // wait.
  CoroutinesHolder::AfterSeconds(_resetStepHandle, kResetStepDelay, [self] {
    if (self) self->ResetStep();
  });
  if (ScoreScript* score = ScoreScript::Instance()) score->GameRestart();
  Activate(_score, false);
}

void UIController::ResetStep() {
  if (_tempOfferWindow && _tempOfferWindow->GetGameObject().ActiveSelf()) {
    _tempOfferWindow->Hide(true);
    return;
  }
  // One complete quest is enough to put the quests window ahead of the menu. WasDisplayed is not
  // asked here, unlike in ShowStartMenu, so the window comes up even if it has been seen before;
  // closing it leads on to the menu.
  if (_questsWindow)
    for (QuestModel* model : _questsWindow->ViewModels())
      if (model->IsComplete()) {
        ShowQuestsPopup();
        return;
      }
  ShowStartMenu();
}

void UIController::AddCoin(int CoinsNum) {
  // The amount is kept encoded, so it is decoded, changed and wrapped again as a whole. Nothing is
  // drawn here: Update notices the new amount and rewrites the counter.
  GameController::Coins = SecureInt32(GameController::Coins.Decoded() + CoinsNum);
}

void UIController::Update() {
  // Stands before the early return below, because the strip has to move on frames where the coins
  // have not changed.
  SlideArmorStrip(Time::DeltaTime());
  const int32_t coins = GameController::Coins.Decoded();
  if (_counterCoins == coins) return;
  // A negative _counterCoins means that no amount has been written yet. It is read before the
  // assignment below overwrites it.
  const bool first = _counterCoins < 0;
  if (_coinCounter) _coinCounter->SetText(CoinCounterText(coins));
  _counterCoins = coins;
  if (first) return;  // the first write shows the wallet; nothing was collected
  if (GameController::isGameStarted)
    UiAudioManager::PlayCollectCurrency();
  else
    UiAudioManager::PlayCollectShopCurrency();
}

// ---- The bottom panel and the currency strip ----

void UIController::ShowBotPanel() {
  if (!_botPanel) return;
  _botPanel->SetActive(true);
  if (Animator* animator = _botPanel->GetComponent<Animator>()) animator->Play("Appear", true);
}

void UIController::HideBotPanel() {
  // Only plays the exit and leaves the panel's object active; DeactivateStartMenu is what switches
  // it off. The test for an active panel spares one that is already off.
  if (Animator* animator = AnimatorOf(_botPanel); animator && _botPanel->ActiveInHierarchy())
    animator->Play("Hide", true);
  // Done even when there is no panel to animate. ShowBotPanel does not undo it, so callers that
  // want stars and crowns back must activate them themselves.
  for (auto* piece : {&_star, &_starsText, &_crown, &_crownsText}) Activate(*piece, false);
}

void UIController::RolloutBotPanel() {
  if (Animator* animator = AnimatorOf(_botPanel)) animator->Play("Rollout", true);
}

void UIController::RolldownBotPanel() {
  if (Animator* animator = AnimatorOf(_botPanel)) animator->Play("Rolldown", true);
}

void UIController::SetStrip(bool active, bool withCoins) {
  for (auto* piece : {&_currencyBack, &_star, &_starsText, &_crown, &_crownsText}) Activate(*piece, active);
  // With withCoins false the coins are left as they are, not hidden. HideCurrencyPanel therefore
  // clears the strip and lets the coins stand, while HideAllCurrencyPanel takes both away.
  if (!withCoins) return;
  Activate(_coinImage, active);
  if (_coinCounter) _coinCounter->GetGameObject().SetActive(active);
}

void UIController::ShowCurrencyPanel() { SetStrip(true, true); }
void UIController::HideAllCurrencyPanel() { SetStrip(false, true); }
void UIController::HideCurrencyPanel() { SetStrip(false, false); }

void UIController::ShowCoins() {
  Activate(_coinImage, true);
  if (_coinCounter) _coinCounter->GetGameObject().SetActive(true);
}

void UIController::HideGameOverMenu() {
  Activate(_score, false);
  if (_bestScore) _bestScore->GetGameObject().SetActive(false);
  if (_gameOverScreen) _gameOverScreen->Hide(false);
}

// ---- The start menu's pieces ----

void UIController::StartScreenIntro() {
  if (_startMenuScreen) _startMenuScreen->GetGameObject().SetActive(true);
  Activate(_tapText, true);
  for (auto* button : {&_kingsShopButton, &_armorButton, &_upgradeTowerButton}) Activate(*button, false);
  // Needed so that a later HideStartMenu gets past its guard and can put the call to tap away
  // again.
  IsUiActive = true;
  GameController::SetIsGoButtonActive(true);
}

void UIController::HideStartMenuForArmor() {
  // A lighter form of HideStartMenu: the screen is put away with TempHide, and the chests panel,
  // the hearts panel and a waiting reset step are left alone.
  if (!IsUiActive) return;
  PlayOn(_animArmorButton, "Disappearance");
  PlayOn(_animUpgradeTowerButton, "Disappearance");
  PlayOn(_animKingShopButton, "Disappearance");
  Activate(_tapText, false);
  if (_bestScore) _bestScore->GetGameObject().SetActive(false);
  if (_startMenuScreen) _startMenuScreen->TempHide();
}

void UIController::DeactivateStartMenu() {
  // The end state of the menu's exit, reached 2 s after GameStart. Once these objects are
  // inactive, PlayOn skips their animators until ShowStartMenu activates them again.
  for (auto* button : {&_armorButton, &_upgradeTowerButton, &_kingsShopButton}) Activate(*button, false);
  if (_startMenuScreen) _startMenuScreen->Hide(true);
  Activate(_botPanel, false);
}

// ---- The intro, the tutorial and the princess ----

void UIController::IntroPause() {
  Log::Info("IntroPause");
  // The call to tap lives on the start menu's screen, which the fly-by put away with the menu.
  if (_startMenuScreen) _startMenuScreen->GetGameObject().SetActive(true);
  Activate(_tapText, true);
  IsUiActive = true;
  // The round director clears its intro block before the pause is reached, so the level's intro number decides.
  if (LevelController::Instance()._introBlockN == 0) return;
  Activate(_unlockLine, true);
  PlayOn(_animUnlockLine, "Appear");
  // Only the exit animation is timed: after 5 s HideUnlockLine plays "Hide" and leaves the line's
  // object active.
  Invoke("HideUnlockLine", kUnlockLineSeconds);
  ShowBotPanel();
}

void UIController::HideUnlockLine() { PlayOn(_animUnlockLine, "Hide"); }

void UIController::ShowCustomShareButton() {
  ShowBotPanel();
  Activate(_customShareButton, false);
}

void UIController::ShowCurtains() {
  // Both curtains are activated before the animations are asked for, since PlayOn ignores an
  // animator on an inactive object.
  Activate(_topCurtain, true);
  Activate(_botCurtain, true);
  PlayOn(_animTopCurtain, "Appear");
  PlayOn(_animBotCurtain, "Appear");
  if (_weaponPalette) _weaponPalette->Hide();
}

void UIController::HideCurtains() {
  PlayOn(_animTopCurtain, "Hide");
  PlayOn(_animBotCurtain, "Hide");
  Ref<UIController> self(this);
  // The curtains stay active for 1 s so that their exit can play out. DestroyCurtains then only
  // deactivates them, so ShowCurtains can use the same objects again.
  CoroutinesHolder::Instance().AfterSeconds(kCurtainsSeconds, [self] {
    if (self) self->DestroyCurtains();
  });
}

void UIController::DestroyCurtains() {
  Activate(_topCurtain, false);
  Activate(_botCurtain, false);
}

void UIController::HideUi() {
  HideGameOverMenu();
  // The round it pauses is over: left up, it would stand over the start menu that follows.
  HidePauseButton();
  for (auto* piece : {&_topCurtain, &_star, &_starsText, &_crown, &_crownsText, &_coinImage, &_score})
    Activate(*piece, false);
  if (_coinCounter) _coinCounter->GetGameObject().SetActive(false);
  if (_bestScore) _bestScore->GetGameObject().SetActive(false);
  if (_weaponPalette) _weaponPalette->Hide();
  if (_scrollInterface) _scrollInterface->Hide();
  Ref<UIController> self(this);
  // First link of a chain: the flash window appears 3 s after this call, and FlashWindowAppear has
  // it switched off 4 s later, so it is gone after 7 s.
  CoroutinesHolder::Instance().AfterSeconds(kFlashDelay, [self] {
    if (self) self->FlashWindowAppear();
  });
}

void UIController::FlashWindowAppear() {
  Activate(_flashWindow, true);
  PlayOn(_animFlashWindow, "Appear");
  Ref<UIController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kFlashSeconds, [self] {
    if (self) self->FlashWindowHide();
  });
}

void UIController::FlashWindowHide() { Activate(_flashWindow, false); }

// ---- Weapons, the energy bar, settings ----

void UIController::FindingAppear(const Weapon& weapon) {
  // Without a line to show there is nothing to fill in, so the name and icon are left alone as
  // well.
  if (!_weaponLine) return;
  if (_weaponName) _weaponName->SetLocalizationKey(weapon.LocalizationKey().key);
  if (_weaponIcon) _weaponIcon->SetSprite(weapon.WeaponAcquisitionIcon());
  _weaponLine->SetActive(true);
  PlayOn(_animWeapnLine, "Appear");
  // The callback needs only the line, so it holds that object rather than the controller and tests
  // it when the 2 s are over.
  Ref<GameObject> line = _weaponLine;
  CoroutinesHolder::AfterSeconds(_weaponLineHandle, kWeaponLineSeconds, [line] {
    if (line) line->SetActive(false);
  });
}

void UIController::ShowPauseButton() {
  if (_pauseButton) _pauseButton->Show();
}

void UIController::ShowWeaponPalette() {
  if (_weaponPalette && LevelController::CurrentWorldName().Value() != WorldName::Downhill) _weaponPalette->Show();
}

void UIController::HidePauseButton() {
  if (_pauseButton) _pauseButton->Hide(true);
}

void UIController::EnableEnergyBar() { Activate(_energyBarInst, true); }
void UIController::ShowDashEnergyBar() { Activate(_energyBarInst, true); }

void UIController::ShowSettings() {
  if (!_settingsWindow) return;
  _settingsWindow->SetActive(true);
  PlayOn(_settingsWinAnim, "DropDown");
}

void UIController::HideSettings() {
  Activate(_settingsWindow, false);
  // Only a paused game is resumed below. Closing the settings in a game that is not paused goes to
  // GameOver, which also puts the pause button, energy bar and palette away.
  if (!GameController::IsGamePaused()) {
    GameOver();
    return;
  }
  // The adventures window holds the game paused under it.
  if (_adventuresWindow && _adventuresWindow->GetGameObject().ActiveSelf()) return;
  // The flag and the time scale are restored together: clearing the flag alone would leave game
  // time at whatever scale was set before.
  GameController::SetIsGamePaused(false);
  Time::SetTimeScale(1);
}

void UIController::GameplayCameraOnOrientationChanged() {
  if (!_tapTextTransform) return;
  const auto cameras = GameObject::FindObjectsOfType<GameplayCamera>();
  // Without a gameplay camera the layout is taken as portrait; with several, the first one found
  // decides.
  const bool portrait = cameras.empty() || cameras.front()->IsPortrait();
  _tapTextTransform->SetAnchoredPosition(portrait ? kTapTextPortrait : kTapTextLandscape);
}

}  // namespace korvath
