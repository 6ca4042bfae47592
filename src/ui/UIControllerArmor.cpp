// The screen director's two helmet windows: the helmet window over the hero tower, where the player previews,
// buys and selects helmets, and the new-helmet window that announces a helmet just won.
#include <algorithm>

#include "arsenal/weapons/Weapon.h"
#include "core/CoroutinesHolder.h"
#include "core/Money.h"
#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataResources.h"
#include "core/settings/GameSettings.h"
#include "core/texts/TextLocalizator.h"
#include "level/LevelController.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"
#include "progression/ItemsManager.h"
#include "progression/TutorialStage.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/GameplayCamera.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"
#include "ui/ScrollInterface.h"
#include "ui/ShopController.h"
#include "ui/UIController.h"
#include "ui/UiAudioManager.h"
#include "windows/LockedChestDescription.h"
#include "windows/LockedChestsDescriptions.h"
#include "windows/NotEnoughCrownsScreen.h"

namespace korvath {

namespace {

constexpr float kStripSpeed = 3000;  // canvas units a second, no easing
constexpr const char* kRedDragonId = "red_dragon_armor";
// The price label in CheckArmor and the charge in BuyArmor both read this, so what the player sees
// is what is taken. It is counted in stars.
constexpr int kRedDragonPrice = 300;
// These four delays are in seconds. ShowPurchaseWindow starts them together, so they run side by
// side and not one after another: sounds at 0.45 and 0.57, the light at 0.6, the buttons at 2.
constexpr float kPurchaseSound1Delay = 0.45f;
constexpr float kPurchaseSound2Delay = 0.57f;
constexpr float kPurchaseLightDelay = 0.6f;
constexpr float kPurchaseButtonsDelay = 2;

// The place in the settings' list is also the place of the helmet's icon in the strip, because
// ShowArmor pairs the two by index. Empty entries are skipped but still count, so they don't shift
// the helmets after them. An unknown id gives -1.
int HelmetIndex(const std::string& id) {
  const auto& list = GameSettings::CharactersList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->Id == id) return static_cast<int>(i);
  return -1;
}

// Null for an unknown id; CheckArmor and ShowPurchaseWindow log that and stop before they change
// anything.
CharacterController* FindHelmet(const std::string& id) {
  const int index = HelmetIndex(id);
  return index < 0 ? nullptr : GameSettings::CharactersList()[static_cast<size_t>(index)].Get();
}

bool IsUnlocked(const std::string& id) { return GameData::Characters::IsUnlocked(id) == SecureBoolean::True(); }

// Helmets of the tournament's chest are only ever won.
bool IsTournamentHelmet(const std::string& id) {
  // Without the descriptions, or without an entry for the tournament chest, no helmet counts as a
  // tournament one, and CheckArmor treats a locked helmet like the rest.
  const LockedChestsDescriptions* descriptions = LockedChestsDescriptions::Instance();
  const LockedChestDescription* tournament = descriptions ? (*descriptions)[LockedChestRarity::Tournament] : nullptr;
  if (!tournament) return false;
  const auto& helmets = tournament->Helmets();
  return std::any_of(helmets.begin(), helmets.end(),
                     [&](const Ref<CharacterController>& h) { return h && h->Id == id; });
}

Animator* AnimatorOf(const Ref<GameObject>& object) { return object ? object->GetComponent<Animator>() : nullptr; }

Button* EngineButtonOf(const Ref<GameObject>& object) { return object ? object->GetComponent<Button>() : nullptr; }

}  // namespace

// Hooks up the buttons of the helmet window and the back handlers of both windows. Parts that the
// scene leaves unset are passed over.
void UIController::StartArmorWindow() {
  if (Button* button = EngineButtonOf(_armorButton)) button->Clicked.Add(this, &UIController::ArmorButtonOnClick);
  if (_selectArmorButton && _selectArmorButton->EngineButton())
    _selectArmorButton->EngineButton()->Clicked.Add(this, &UIController::SelectArmorButtonOnClick);
  if (_closeArmorWindowButton && _closeArmorWindowButton->EngineButton())
    _closeArmorWindowButton->EngineButton()->Clicked.Add(this, &UIController::CloseArmorWindowButtonOnClick);
  // The close methods may be run long after this call, so they hold a Ref and test it instead of
  // relying on the bare pointer.
  Ref<UIController> self(this);
  if (_armorWindowBackButtonHandler) {
    _armorWindowBackButtonHandler->SetCloseMethod([self] {
      // Going back drops the preview, as the close button does, but without the click sound.
      if (self) self->LeaveArmorWindow(false, false);
    });
    // Off until ShowArmor opens the window; HideArmor switches it off again, so back is taken by
    // this handler just while the window is open.
    _armorWindowBackButtonHandler->SetEnabled(false);
  }
  if (_purchaseWindowBackButtonHandler)
    _purchaseWindowBackButtonHandler->SetCloseMethod([self] {
      if (self) self->OnClosePurchaseWindowClicked();
    });
}

// Takes the strip's left edge, with 0 as the start of the list, and keeps it within viewport -
// strip and 0 so that no empty space shows at either end. With a viewport of 600 and ten helmets
// (a strip of 1450), index 4 gives 300 - 500 - 200 = -400, which stands; index 0 gives 200 and is
// cut to 0; index 9 gives -1150 and is held at -850.
float UIController::ArmorStripOffset(int index, float viewport, float strip) {
  const float x =
      viewport * 0.5f - HelmetIconWidth * static_cast<float>(index + 1) - HelmetsSpacing * static_cast<float>(index);
  // A strip narrower than the viewport rests at its left end.
  return std::min(std::max(x, viewport - strip), 0.0f);
}

// ---- The helmet window ----

void UIController::ArmorButtonOnClick() {
  // This just clears the menu and sets the camera moving. The window itself opens in ShowArmor,
  // once the camera has reached the hero tower.
  HideStartMenu();
  GameplayCamera::ZoomIn();
  LevelController::Instance().ZoomToHero();
  UiAudioManager::PlayButtonClick();
}

// Opens the window on the helmet in use: places the strip, dresses the icons by what the player
// owns, then lets CheckArmor fill in the name, weapons and buttons.
void UIController::ShowArmor() {
  if (_armorWindowBackButtonHandler) _armorWindowBackButtonHandler->SetEnabled(true);
  _isArmorWindowOpen = true;
  PlayOn(AnimatorOf(_botPanel), "ArmorRollout");
  const std::string selected = GameData::Characters::SelectedCharacterId();
  SetActive(ArmorWindow, true);  // shown before the strip is measured; nothing of it is drawn before the frame ends
  CenterArmorWindowOnHelmet(selected, true);
  const auto& list = GameSettings::CharactersList();
  // The icons come from the scene and the helmets from the settings, so the loop ends at the
  // shorter of the two.
  for (size_t i = 0; i < ArmorImages.size() && i < list.size(); ++i) {
    CanvasImage* icon = ArmorImages[i].Get();
    const CharacterController* helmet = list[i].Get();
    if (!icon || !helmet) continue;
    icon->SetSprite(const_cast<CharacterController*>(helmet)->PreviewSprite());
    const bool unlocked = IsUnlocked(helmet->Id);
    Transform& transform = icon->GetTransform();
    // The first child marks a locked helmet. The second marks one that is unlocked, isn't the
    // selected one and has not been played a single round. An icon may lack either child.
    if (transform.ChildCount() > 0) transform.Child(0).GetGameObject().SetActive(!unlocked);
    if (transform.ChildCount() > 1)
      transform.Child(1).GetGameObject().SetActive(unlocked && helmet->Id != selected &&
                                                   GameData::Characters::GetPlayedRoundCount(helmet->Id) == 0);
    icon->SetMaterial(unlocked ? GameSettings::UIDefaultMaterial() : GameSettings::UIGrayscaleMaterial());
  }
  PlayArmorWindow("WindowAppear");
  CheckArmor(selected);
}

// The animator is enabled just for the length of the clip and switched off when it completes, for
// the appearing and the hiding alike.
void UIController::PlayArmorWindow(const char* state) {
  if (!_armorWinAnim) return;
  _armorWinAnim->SetEnabled(true);
  _armorWinAnim->Play(state, true);
  // The callback holds the animator and not the controller, and tests it because it may be gone by
  // the time the clip ends.
  Ref<Animator> animator = _armorWinAnim;
  CoroutinesHolder::AfterNewAnimationComplete(_armorWinAnimHandle, *_armorWinAnim, [animator] {
    if (animator) animator->SetEnabled(false);
  });
}

// Serves both helmet windows. With four icons and a helmet of two weapons, the first two icons get
// sprites and the last two are switched off; weapons beyond the number of icons are not shown.
void UIController::FillWeaponIcons(const std::vector<Ref<CanvasImage>>& icons, const CharacterController& helmet) {
  const std::vector<Weapon*> weapons = helmet.AvailableWeapons();
  // A helmet with fewer weapons than the last one shown must not keep that helmet's spare icons.
  for (size_t k = 0; k < icons.size(); ++k) {
    if (!icons[k]) continue;
    const bool used = k < weapons.size();
    if (used) icons[k]->SetSprite(weapons[k]->WeaponPaletteIcon());
    icons[k]->GetGameObject().SetActive(used);
  }
}

// Previews a helmet: the window shows its details and the hero tries it on, but the saved
// selection stays as it was until HideArmor applies it.
void UIController::CheckArmor(const std::string& characterId) {
  CharacterController* helmet = FindHelmet(characterId);
  if (!helmet) {
    Log::Error("CheckArmor: unable to find character with id: {}", characterId);
    return;
  }
  FillWeaponIcons(_armorWindowAvailableWeaponsIcons, *helmet);
  // Both buttons and the star start hidden, and the cases below turn on what they need. A locked
  // tournament helmet needs none of them, so it leaves the method with nothing more shown.
  SetActive(ArmorWindowPlayButton, false);
  SetActive(BuyArmorButton, false);
  if (_buyButtonStar) _buyButtonStar->GetGameObject().SetActive(false);
  // BuyArmor and HideArmor act on this id, so it has to follow the helmet on show.
  _armorWindowSelectedHelmetId = characterId;
  if (_selectedHelmetName) _selectedHelmetName->SetLocalizationKey(helmet->Name.key);
  if (_gameController) _gameController->CharacterFitting(characterId);
  if (IsUnlocked(characterId)) {
    SetActive(ArmorWindowPlayButton, true);
    return;
  }
  if (IsTournamentHelmet(characterId)) return;
  SetActive(BuyArmorButton, true);
  const bool priced = characterId == kRedDragonId;
  if (priced && _buyButtonStar) _buyButtonStar->GetGameObject().SetActive(true);
  if (ArmorPrice) ArmorPrice->SetText(priced ? std::to_string(kRedDragonPrice) : "");
}

void UIController::CheckArmor(int characterIndex) {
  // The icons can still be on screen while the window plays its hiding clip. A click taken then
  // would dress the hero again after HideArmor had put his own helmet back.
  if (!_isArmorWindowOpen) return;
  const auto& list = GameSettings::CharactersList();
  if (characterIndex < 0 || static_cast<size_t>(characterIndex) >= list.size() || !list[characterIndex]) return;
  CheckArmor(list[static_cast<size_t>(characterIndex)]->Id);
}

void UIController::CenterArmorWindowOnHelmet(const std::string& helmetId, bool immediately) {
  if (!_armorWindowContent) return;
  const Transform* parent = _armorWindowContent->GetTransform().Parent();
  const RectTransform* viewport = parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
  if (!viewport) return;
  // Measured as the player will see it: a canvas lays out only its shown parts, and only before it draws.
  if (Canvas* canvas = viewport->RootCanvas()) canvas->Layout();
  // An unknown id arrives as index -1, which works out at half the viewport plus 50 and is cut to
  // 0, so the strip rests at its start.
  const float x = ArmorStripOffset(HelmetIndex(helmetId), viewport->Size().x, _armorWindowContent->Size().x);
  if (immediately) {
    _armorWindowContent->SetAnchoredPosition({x, _armorWindowContent->AnchoredPosition().y});
    // Drops a slide still under way; otherwise the next SlideArmorStrip would pull the strip off
    // the place just set.
    _armorWindowXOffset.reset();
  } else {
    _armorWindowXOffset = x;
  }
}

// Moves the strip one step towards the target and does nothing when no slide is pending. From 0 to
// -400 with steps of 0.02 s, each covers 60 units: the sixth reaches -360, the seventh would reach
// -420 and so lands on -400 and ends the slide.
void UIController::SlideArmorStrip(float dt) {
  if (!_armorWindowXOffset || !_armorWindowContent) return;
  const float target = *_armorWindowXOffset;
  const glm::vec2 at = _armorWindowContent->AnchoredPosition();
  const bool left = at.x > target;
  const float next = left ? at.x - kStripSpeed * dt : at.x + kStripSpeed * dt;
  // Still short of the target, judged by the direction of travel. A step that reaches or passes it
  // falls through to the exact placing below, so the strip can't swing to and fro around it.
  if (left ? next > target : next < target) {
    _armorWindowContent->SetAnchoredPosition({next, at.y});
    return;
  }
  _armorWindowContent->SetAnchoredPosition({target, at.y});
  _armorWindowXOffset.reset();
}

// The common way out for the select and close buttons and for going back. The window is closed
// first, which settles the hero's helmet, and then the camera is sent back.
void UIController::LeaveArmorWindow(bool apply, bool clickSound) {
  HideArmor(apply);
  if (clickSound) {
    LevelController::Instance().ZoomOutHero();
    GameplayCamera::ZoomOut();
    UiAudioManager::PlayButtonClick();
  } else {
    GameplayCamera::ZoomOut();
    LevelController::Instance().ZoomOutHero();
  }
}

void UIController::SelectArmorButtonOnClick() { LeaveArmorWindow(true, true); }
void UIController::CloseArmorWindowButtonOnClick() { LeaveArmorWindow(false, true); }

void UIController::HideArmor(bool applySelectedCharacter) {
  // Makes the call harmless when the window is shut, which ShowPurchaseWindow relies on: it calls
  // this without asking.
  if (!_isArmorWindowOpen) return;
  _isArmorWindowOpen = false;
  const std::string& previewed = _armorWindowSelectedHelmetId;
  // A locked helmet can't be applied. Such a request ends like a cancel, with the hero back in his
  // selected helmet.
  if (applySelectedCharacter && IsUnlocked(previewed)) {
    // When the previewed helmet is already the selected one there is nothing to save, and a
    // running test drive goes on.
    if (previewed != GameData::Characters::SelectedCharacterId()) {
      if (GameData::Characters::IsTestDriveActive()) GameController::StopTestDrive();
      GameData::Characters::Use(previewed);
      GameData::Characters::SetSelectedCharacterId(previewed);
    }
  } else if (_gameController) {
    _gameController->CharacterFitting(GameData::Characters::SelectedCharacterId());
  }
  if (_armorWindowBackButtonHandler) _armorWindowBackButtonHandler->SetEnabled(false);
  PlayArmorWindow("WindowHide");
  PlayOn(AnimatorOf(_botPanel), "ArmorRolldown");
}

void UIController::BuyArmor() {
  const std::string id = _armorWindowSelectedHelmetId;
  // A red dragon helmet that is already unlocked skips the charge, so it is not paid for twice.
  // When the stars fall short, the method leaves with nothing charged and nothing given.
  if (id == kRedDragonId && !IsUnlocked(id)) {
    if (!GameData::Resources::HasEnoughResource(ResourceType::Stars, kRedDragonPrice)) {
      NotEnoughCrownsScreen::Instance().Appear(ResourceType::Stars);
      return;
    }
    GameData::Resources::Charge(Money(ResourceType::Stars, kRedDragonPrice));
  }
  ItemsManager::GiveArmor(id, true, "Shop");
}

// ---- The new-helmet window ----

bool UIController::IsPurchaseWindowOpen() const { return PurchaseWindow && PurchaseWindow->ActiveSelf(); }

void UIController::ShowPurchaseWindow(const std::string& characterId, bool /*isNew*/) {
  CharacterController* helmet = FindHelmet(characterId);
  if (!helmet) {
    Log::Error("ShowPurchaseWindow: not found character with id: {}", characterId);
    return;
  }
  // The shop, the helmet window, the menus and the panels are cleared away before the new window
  // opens. HideArmor(false) also takes a helmet that was merely being tried on off the hero.
  if (_shopController && _shopController->IsOpen()) _shopController->HideShop(true);
  HideArmor(false);
  HideStartMenu();
  HideGameOverMenu();
  if (_scrollInterface) _scrollInterface->Hide();
  HideAllCurrencyPanel();
  SetActive(_botPanel, false);
  SetActive(PurchaseWindow, true);
  // This just starts the wait; the buttons come up after the drop-down has begun.
  ShowPurchaseWindowButtons();
  Ref<UIController> self(this);
  CoroutinesHolder& holder = CoroutinesHolder::Instance();
  holder.AfterSeconds(kPurchaseSound1Delay, [] { UiAudioManager::PlayPurchaseWindow1(); });
  holder.AfterSeconds(kPurchaseSound2Delay, [] { UiAudioManager::PlayPurchaseWindow2(); });
  holder.AfterSeconds(kPurchaseLightDelay, [self] {
    if (self) SetActive(self->_cartoonLightPurchaseWindow, true);
  });
  PlayOn(_animPurchaseWindow, "DropDown");
  if (PurchasedArmor) PurchasedArmor->SetSprite(helmet->PreviewSprite());
  if (_findName) _findName->SetLocalizationKey(helmet->Name.key);
  FillWeaponIcons(_purchaseWindowAvailableWeaponsIcons, *helmet);
}

void UIController::ShowPurchaseWindowButtons() {
  Ref<UIController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kPurchaseButtonsDelay, [self] {
    if (!self) return;
    SetActive(self->_purchaseWindowEquipButton, true);
    // In the Helmets stage of the tutorial the close button stays away, leaving the equip button.
    // The stage is read when the wait ends, not when it starts.
    if (GameData::TutorialStage() != TutorialStage::Helmets) SetActive(self->_purchaseWindowCloseButton, true);
  });
}

void UIController::HidePurchaseWindowButtons() {
  SetActive(_purchaseWindowEquipButton, false);
  SetActive(_purchaseWindowShareButton, false);
  SetActive(_purchaseWindowCloseButton, false);
}

void UIController::HidePurchaseWindow() {
  SetActive(_cartoonLightPurchaseWindow, false);
  SetActive(PurchaseWindow, false);
  const auto cameras = GameObject::FindObjectsOfType<GameplayCamera>();
  // A zoomed camera is still at the hero tower, so it is sent back from there; otherwise the start
  // menu is shown at once.
  if (!cameras.empty() && cameras.front()->IsZoomed()) {
    GameplayCamera::ZoomOut();
    LevelController::Instance().ZoomOutHero();
    LevelController::Instance().SetIsGameOver(false);
  } else {
    ShowStartMenu();
  }
  // Hidden along with the window, so that the next opening starts without them until its own wait
  // is over.
  HidePurchaseWindowButtons();
}

void UIController::OnClosePurchaseWindowClicked() {
  HidePurchaseWindow();
  IsUiActive = true;
  UiAudioManager::PlayButtonClick();
  UiAudioManager::PlayWindowDisappear();
  // After a finished round, closing the window also starts the reset: the round's own first, then
  // that of the screens.
  if (_gameController && _gameController->isGameOver) {
    _gameController->GameReset();
    GameReset();
  }
}

void UIController::OnEquipButtonClicked() {
  HidePurchaseWindow();
  // Equipping comes before SetHero and the resets below, so they run with the new helmet already
  // chosen.
  ItemsManager::EquipLast();
  UiAudioManager::PlayButtonClick();
  UiAudioManager::PlayWindowDisappear();
  if (!_gameController) return;
  // With no finished round to clear away, setting the hero anew is enough; after a game over the
  // full reset runs instead, as it does on closing.
  if (!_gameController->isGameOver) {
    _gameController->SetHero();
  } else {
    _gameController->GameReset();
    GameReset();
  }
}

}  // namespace korvath
