/*
 * Shows one chest in one of three views: waiting, unlocking or opened. A Display method stores the
 * description, activates the window and queues timed steps through After; Hide stops those steps,
 * clears the controls and pays stars still owed. Slot changes are left to the caller's callbacks,
 * which Invoke runs at most once. Deactivation drops the callbacks, so they must be invoked before
 * Hide. To go from one view to the opened one, call Hide first and DisplayUnlockedState second,
 * since Hide would otherwise end the new view's timers.
 */
#include "windows/ChestWindow.h"

#include "arsenal/weapons/Weapon.h"
#include "core/CoroutinesHolder.h"
#include "core/HapticFeedback.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataTutorial.h"
#include "core/texts/LocalizationText.h"
#include "core/texts/TextLocalizator.h"
#include "online/server/Client.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "progression/ItemsManager.h"
#include "progression/TutorialStage.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"
#include "ui/ResourcesSpawner.h"
#include "ui/UiAudioManager.h"
#include "windows/ChestPanel.h"
#include "windows/HelmetView.h"
#include "windows/HelmetsRow.h"
#include "windows/LockedChestDescription.h"
#include "windows/LockedChestUnlockProgress.h"
#include "windows/ParallelChestUnlockWindow.h"

namespace korvath {

KORVATH_COMPONENT(ChestWindow);

namespace {

// Image, contents and buttons are timed from the moment a view is displayed, so they appear after
// 0.1, 0.4 and 0.5 seconds and not one delay after another.
constexpr float kImageStep = 0.1f;
constexpr float kContentsStep = 0.4f;
constexpr float kButtonsStep = 0.5f;
constexpr float kOpenStep = 0.5f;
constexpr float kHideChestStep = 0.1f;
constexpr float kChestGoneStep = 0.2f;
constexpr float kCartoonLightStep = 0.2f;

template <class T>
void SetActive(const Ref<T>& component, bool active) {
  if (component) component->GetGameObject().SetActive(active);
}
void ShowButton(const Ref<ButtonComponent>& button, bool shown) {
  if (!button) return;
  if (shown)
    button->Show();
  else
    button->Hide(true);
}

}  // namespace

void ChestWindow::Describe(Fields& fields) {
  fields("_mainTitle", _mainTitle);
  fields("_yourRewardTitle", _yourRewardTitle);
  fields("_starsRewardLabel", _starsRewardLabel);
  fields("_rewardHelmetView", _rewardHelmetView);
  fields("_chest", _chest);
  fields("_chestAnimator", _chestAnimator).Optional();
  fields("_helmetsRow", _helmetsRow);
  fields("_unlockButton", _unlockButton);
  fields("_closeButton", _closeButton);
  fields("_equipButton", _equipButton);
  fields("_discardButton", _discardButton);
  fields("_finishNowButton", _finishNowButton);
  fields("_hint", _hint);
  fields("_starsCountLabel", _starsCountLabel);
  fields("_unlockPrice", _unlockPrice);
  fields("_unlockTime", _unlockTime);
  fields("_timeToUnlockContainer", _timeToUnlockContainer);
  fields("_progress", _progress);
  fields("_starsSpawnDelay", _starsSpawnDelay).AtLeast(0);
  fields("_helmetSpawnDelay", _helmetSpawnDelay).AtLeast(0);
  fields("_helmetExcchangeDelay", _helmetExcchangeDelay).AtLeast(0);
  fields("_backButtonHandler", _backButtonHandler);
  fields("_cartoonLight", _cartoonLight).Optional();
  fields("_weaponsContainer", _weaponsContainer).Optional();
  fields("_weaponIcons", _weaponIcons);
  fields("_parallelChestsUnlockWindow", _parallelChestsUnlockWindow);
  fields("_trophiesProcessing", _trophiesProcessing).Optional();
  fields("_trophiesCountLabel", _trophiesCountLabel).Optional();
}

std::string ChestWindow::DurationText(double seconds) {
  // The fraction is dropped. From 3600 seconds on, the text has hours and minutes: 3725 gives 1
  // and 2, and the 5 seconds are left out. Below that it has minutes and seconds: 125 gives 2 and
  // 5.
  const auto whole = static_cast<int64_t>(seconds);
  const int hours = static_cast<int>(whole / 3600 % 24);
  const int minutes = static_cast<int>(whole / 60 % 60);
  const int secs = static_cast<int>(whole % 60);
  if (whole >= 3600)
    return TextFormat::Format("{0} {1} {2} {3}",
                              {hours, LocalizationText::GetText("h."), minutes, LocalizationText::GetText("m.")});
  return TextFormat::Format("{0} {1} {2} {3}",
                            {minutes, LocalizationText::GetText("m."), secs, LocalizationText::GetText("s.")});
}

void ChestWindow::Awake() {
  Ref<ChestWindow> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->Hide();
    });
}

void ChestWindow::OnEnable() {
  if (_subscribed) return;
  _subscribed = true;
  if (_unlockButton) _unlockButton->Click.Add(this, &ChestWindow::UnlockButtonOnClick);
  if (_closeButton) _closeButton->Click.Add(this, &ChestWindow::CloseButtonOnClick);
  if (_equipButton) _equipButton->Click.Add(this, &ChestWindow::EquipButtonOnClick);
  if (_finishNowButton) _finishNowButton->Click.Add(this, &ChestWindow::FinishNowButtonOnClick);
  if (_discardButton) _discardButton->Click.Add(this, &ChestWindow::DiscardButtonOnClick);
  if (_parallelChestsUnlockWindow)
    _parallelChestsUnlockWindow->ParallelUnlockBecameAvailable.Add(this, &ChestWindow::ParallelUnlockBecameAvailable);
}

void ChestWindow::OnDisable() {
  // A closed window keeps no callbacks. ParallelUnlockBecameAvailable and ProgressOnFinished rely
  // on this to ignore an answer that arrives after closing.
  _onStartUnlockClickedCallback = nullptr;
  _onDiscardedCallback = nullptr;
  _onUnlockedCallback = nullptr;
  if (!_subscribed) return;
  _subscribed = false;
  if (_unlockButton) _unlockButton->Click.Remove(this, &ChestWindow::UnlockButtonOnClick);
  if (_closeButton) _closeButton->Click.Remove(this, &ChestWindow::CloseButtonOnClick);
  if (_equipButton) _equipButton->Click.Remove(this, &ChestWindow::EquipButtonOnClick);
  if (_finishNowButton) _finishNowButton->Click.Remove(this, &ChestWindow::FinishNowButtonOnClick);
  if (_discardButton) _discardButton->Click.Remove(this, &ChestWindow::DiscardButtonOnClick);
  if (_parallelChestsUnlockWindow)
    _parallelChestsUnlockWindow->ParallelUnlockBecameAvailable.Remove(this,
                                                                      &ChestWindow::ParallelUnlockBecameAvailable);
  // This subscription has its own flag, because it is made by the in-progress view alone and not
  // by OnEnable.
  if (_progress && _progressSubscribed) _progress->Finished.Remove(this, &ChestWindow::ProgressOnFinished);
  _progressSubscribed = false;
}

void ChestWindow::After(float seconds, std::function<void(ChestWindow&)> step) {
  Ref<ChestWindow> self(this);
  // The handle is kept in _viewSteps so that Hide can stop the step. A running step may queue more
  // steps, as RevealHelmet does, and those are stopped in the same way.
  _viewSteps.emplace_back();
  CoroutinesHolder::AfterSeconds(_viewSteps.back(), seconds, [self, step = std::move(step)] {
    if (self) step(*self);
  });
}

void ChestWindow::Invoke(Callback& callback) {
  // The callback is taken out of its member before the call, so it cannot run twice, and a Hide
  // during the call cannot destroy the function being run. The member is set to null explicitly
  // because a moved-from std::function has no guaranteed value.
  Callback call = std::move(callback);
  callback = nullptr;
  if (call) call();
}

void ChestWindow::ShowContents() {
  if (!_description) return;
  if (_mainTitle) {
    _mainTitle->SetLocalizationKey(_description->Title().key);
    _mainTitle->GetGameObject().SetActive(true);
  }
  SetActive(_hint, true);
  if (_starsCountLabel) _starsCountLabel->SetText(std::to_string(_description->StarsCount()));
  if (_helmetsRow) {
    _helmetsRow->SetCharacters(_description->Helmets());
    _helmetsRow->Show();
  }
}

// ---- The occupied view ----

void ChestWindow::DisplayOccupiedState(const LockedChestDescription& description, Callback onStartUnlockClicked,
                                       Callback onDiscarded) {
  // Kept by address, so the description must outlive the view and its timed steps. Hide does not
  // reset it; whether a view still waits for an answer is told by its callback.
  _description = &description;
  _onStartUnlockClickedCallback = std::move(onStartUnlockClicked);
  _onDiscardedCallback = std::move(onDiscarded);
  const bool tournament = description.Type() == LockedChestRarity::Tournament;
  if (_trophiesCountLabel) {
    _trophiesCountLabel->SetText(
        Money::ToString(static_cast<int32_t>(GameData::Resources::Trophies()), ResourceType::Trophies));
    // The label's parent is switched, so what stands around the number appears and goes with it.
    if (Transform* block = _trophiesCountLabel->GetTransform().Parent()) block->GetGameObject().SetActive(tournament);
  }
  GetGameObject().SetActive(true);
  // Activation cleared the callbacks of an earlier view only when the window was closed; these are this view's.
  After(kImageStep, [](ChestWindow& window) {
    if (!window._chest || !window._description) return;
    window._chest->SetSprite(window._description->ChestSprite().Get());
    window._chest->GetGameObject().SetActive(true);
  });
  After(kContentsStep, [](ChestWindow& window) {
    window.ShowContents();
    const LockedChestDescription& shown = *window._description;
    if (window._unlockPrice) {
      // A chest that the tutorial unlocks for free shows no price.
      window._unlockPrice->GetGameObject().SetActive(!GameData::Tutorial::IsFreeUnlockAvailable(shown.Type()));
      window._unlockPrice->SetText(shown.UnlockPrice().ToString());
    }
    if (window._unlockTime) window._unlockTime->SetText(DurationText(shown.UnlockTime()));
    // A chest without a waiting time shows no time line.
    SetActive(window._timeToUnlockContainer, shown.UnlockTime() > 0);
  });
  After(kButtonsStep, [tournament](ChestWindow& window) {
    ShowButton(window._unlockButton, true);
    // A tournament chest cannot be discarded.
    ShowButton(window._discardButton, !tournament);
    ShowButton(window._closeButton, true);
  });
}

// There are three ways on from here. A tournament chest is paid in trophies by the server and
// opens at once; a free tutorial chest starts without a charge; any other chest needs its price
// and, while another slot unlocks, the parallel unlock first.
void ChestWindow::UnlockButtonOnClick(ButtonComponent& /*button*/) {
  if (!_description) return;
  if (_description->Type() == LockedChestRarity::Tournament) {
    // One charge at a time: a second tap while the server answers would pay twice.
    if (_chargingTrophies || !GameData::Resources::HasEnoughResource(_description->UnlockPrice())) return;
    Client* client = Client::Instance();
    if (!client) return;
    _chargingTrophies = true;
    SetActive(_trophiesProcessing, true);
    Ref<ChestWindow> self(this);
    // The chest is captured with the request, because _description may point to another chest by
    // the time the server answers.
    const LockedChestDescription* chest = _description;
    client->ChargeTrophies(_description->UnlockPrice().Value(), [self, chest](std::optional<bool> charged) {
      if (!self) return;
      // Cleared before the result is looked at, so that a request without a result leaves the
      // window ready for another try.
      self->_chargingTrophies = false;
      SetActive(self->_trophiesProcessing, false);
      if (!charged) return;
      if (*charged) {
        self->Hide();
        self->DisplayUnlockedState(*chest);
      } else {
        // The balance has come from the server: short of it, the player is told.
        GameData::Resources::HasEnoughResource(chest->UnlockPrice());
      }
    });
    return;
  }
  if (GameData::Tutorial::IsFreeUnlockAvailable(_description->Type())) {
    // Invoked before Hide, which would drop the callback and leave the chest waiting.
    Invoke(_onStartUnlockClickedCallback);
    Hide();
    return;
  }
  if (!GameData::Resources::HasEnoughResource(_description->UnlockPrice())) return;
  // Without a panel the count is 0, the search finds no unlocking slot, and the chest is charged
  // and started directly.
  const int slots = ChestPanel::Instance() ? ChestPanel::Instance()->SlotsCount() : 0;
  for (int i = 0; i < slots; ++i) {
    if (GameData::LockedChests::GetChestSlotState(i).Value() == ChestSlot::SlotState::UnlockInProgress) {
      // Nothing is charged until the parallel unlock has been paid for.
      if (_parallelChestsUnlockWindow) _parallelChestsUnlockWindow->Show();
      return;
    }
  }
  ChargeAndStart();
}

void ChestWindow::ParallelUnlockBecameAvailable() {
  // Granted for the chest this view shows, once: a view already closed has no start left to pay for.
  if (!_description || !_onStartUnlockClickedCallback) return;
  // The price is taken here and not when the parallel window opened, so giving up there costs
  // nothing.
  ChargeAndStart();
}

void ChestWindow::ChargeAndStart() {
  // Callers must have made sure of a description and a sufficient balance; neither is checked
  // here.
  GameData::Resources::Charge(_description->UnlockPrice());
  if (_description->UnlockPrice().GetResourceType() == ResourceType::Coins)
    GameController::Coins = static_cast<int32_t>(GameData::Resources::Coins());
  Invoke(_onStartUnlockClickedCallback);
  Hide();
}

void ChestWindow::StartChestUnlocking() {
  Invoke(_onStartUnlockClickedCallback);
  Hide();
}

void ChestWindow::DiscardButtonOnClick(ButtonComponent& /*button*/) {
  Invoke(_onDiscardedCallback);
  Hide();
}

void ChestWindow::CloseButtonOnClick(ButtonComponent& /*button*/) { Hide(); }

void ChestWindow::EquipButtonOnClick(ButtonComponent& /*button*/) {
  ItemsManager::EquipLast();
  Hide();
  GameController::Instance().SetHero();
}

// ---- The in-progress view ----

void ChestWindow::DisplayUnlockInProgressState(const LockedChestDescription& description, DateTime unlockTime,
                                               Callback onUnlocked) {
  _description = &description;
  _onUnlockedCallback = std::move(onUnlocked);
  // The flag keeps a repeated display from adding the handler twice, which would report the end of
  // one countdown two times.
  if (_progress && !_progressSubscribed) {
    _progress->Finished.Add(this, &ChestWindow::ProgressOnFinished);
    _progressSubscribed = true;
  }
  GetGameObject().SetActive(true);
  After(kImageStep, [](ChestWindow& window) {
    if (!window._chest || !window._description) return;
    window._chest->SetSprite(window._description->ChestSprite().Get());
    window._chest->GetGameObject().SetActive(true);
  });
  After(kContentsStep, [unlockTime](ChestWindow& window) {
    window.ShowContents();
    if (window._progress) {
      window._progress->GetGameObject().SetActive(true);
      // The countdown runs to the slot's stored end time, so opening the window late shows what is
      // left and not the full time.
      window._progress->Activate(unlockTime, window._description->UnlockTime());
    }
  });
  After(kButtonsStep, [](ChestWindow& window) {
    ShowButton(window._finishNowButton, true);
    ShowButton(window._closeButton, true);
  });
}

void ChestWindow::FinishNowButtonOnClick(ButtonComponent& /*button*/) {
  // The callback is checked before the price is taken: once the chest has been opened, another tap
  // finds none and costs nothing.
  if (!_progress || !_onUnlockedCallback) return;
  const int price = _progress->Price();
  if (!GameData::Resources::HasEnoughResource(ResourceType::Crowns, price)) return;
  // After payment the chest takes the same way as after a finished countdown. With 20 crowns and a
  // price of 5, 15 remain and the chest opens.
  GameData::Resources::Crowns().SetValue(static_cast<int32_t>(GameData::Resources::Crowns()) - price);
  ProgressOnFinished();
}

void ChestWindow::ProgressOnFinished() {
  if (_progress && _progressSubscribed) _progress->Finished.Remove(this, &ChestWindow::ProgressOnFinished);
  _progressSubscribed = false;
  // Only the view that is still waiting opens its chest, and only once.
  if (!_onUnlockedCallback || !_description) return;
  const LockedChestDescription& description = *_description;
  // The order matters: the callback empties the slot while it still exists, Hide clears the
  // waiting view, and then the opened view sets its timers and star batches. A later Hide would
  // stop those timers and pay the stars at once.
  Invoke(_onUnlockedCallback);
  Hide();
  DisplayUnlockedState(description);
}

// ---- The unlocked view: the chest opens ----

void ChestWindow::DisplayUnlockedState(const LockedChestDescription& description) {
  _description = &description;
  const Ref<CharacterController> helmet =
      description.Type() == LockedChestRarity::Tutorial ? description.TryGetNewHelmet() : description.GetRandomHelmet();
  // Asked before GiveArmor adds the helmet to the collection. If no helmet was found, this is
  // false and the stars are paid twice, as for a helmet already owned.
  const bool isNew = helmet && !GameData::Characters::IsCollected(helmet->Id);
  if (helmet && GameData::TutorialStage() == TutorialStage::LockedChestInProgress)
    GameData::Tutorial::SetTutorialChestCharacterId(helmet->Id);
  if (isNew) {
    // The helmet is given before any animation, so closing the window early does not lose it.
    ItemsManager::GiveArmor(helmet->Id, false, "LockedChest");
    // Icons past the helmet's weapons are hidden, so that none keeps the weapon of the helmet shown before.
    const std::vector<Weapon*> weapons = helmet->AvailableWeapons();
    for (size_t i = 0; i < _weaponIcons.size(); ++i) {
      if (!_weaponIcons[i]) continue;
      // With three icons and a helmet of two weapons, the first two icons are filled and the third
      // is hidden.
      if (i < weapons.size()) _weaponIcons[i]->SetSprite(weapons[i]->WeaponPaletteIcon());
      _weaponIcons[i]->GetGameObject().SetActive(i < weapons.size());
    }
  }
  if (_rewardHelmetView && helmet) _rewardHelmetView->SetCharacter(*helmet, true);
  SetActive(_yourRewardTitle, true);
  SetActive(_starsRewardLabel, true);
  // The amount stays in the member until it is credited, so Hide can tell what is still owed. A
  // chest of 10 stars pays 10 with a new helmet and 10 + 10 = 20 without one.
  _firstBatchStars = description.StarsCount();
  PrepareStarBatch(_starsSpawnDelay, _firstResourcesBatchPointer, _firstBatchStars);
  After(kImageStep, [](ChestWindow& window) {
    if (!window._chest || !window._description) return;
    window._chest->SetSprite(window._description->ChestSprite().Get());
    window._chest->GetGameObject().SetActive(true);
  });
  After(kOpenStep, [](ChestWindow& window) {
    if (window._chestAnimator && window._description)
      window._chestAnimator->Play(window._description->OpenAnimation(), true);
  });
  // The answer is passed along, because asking again at the reveal would find the new helmet
  // already collected.
  After(_helmetSpawnDelay, [isNew](ChestWindow& window) { window.RevealHelmet(isNew); });
  if (!isNew) {
    // A helmet the player has already is exchanged for the chest's stars once more.
    _secondBatchStars = description.StarsCount();
    PrepareStarBatch(_helmetExcchangeDelay, _secondResourcesBatchPointer, _secondBatchStars);
  }
  GetGameObject().SetActive(true);
}

void ChestWindow::RevealHelmet(bool isNew) {
  // The chest gets its hiding clip 0.1 seconds after the reveal and is switched off 0.2 later, 0.3
  // in all. The second step is queued from inside the first, so Hide stops whichever is pending.
  After(kHideChestStep, [](ChestWindow& window) {
    if (window._chestAnimator) window._chestAnimator->Play("HideChest", true);
    window.After(kChestGoneStep, [](ChestWindow& later) { SetActive(later._chest, false); });
  });
  if (_rewardHelmetView) _rewardHelmetView->Show();
  HapticFeedback::Trigger(HapticType::Success);
  // The close button waits for the reveal, while the back button can close earlier; that is when
  // Hide has stars left to pay.
  ShowButton(_closeButton, true);
  SetActive(_weaponsContainer, isNew);
  if (isNew) {
    // Equipping is offered for a new helmet, except during the tutorial's Helmets stage.
    ShowButton(_equipButton, GameData::TutorialStage() != TutorialStage::Helmets);
    UiAudioManager::PlayNewHelmSound();
    After(kCartoonLightStep, [](ChestWindow& window) { SetActive(window._cartoonLight, true); });
  } else {
    ShowButton(_equipButton, false);
  }
  UiAudioManager::PlayOpenChestSound();
}

void ChestWindow::PrepareStarBatch(float delay, RoutineHandle& handle, int& pending) {
  Ref<ChestWindow> self(this);
  // Points at a member of this window, so it may be read only after the check that the window
  // still exists.
  int* stars = &pending;
  CoroutinesHolder::AfterSeconds(handle, delay, [self, stars] {
    if (!self) return;
    UiAudioManager::PlayKingChest();
    if (self->_rewardHelmetView) self->_rewardHelmetView->Hide(false);
    self->CreditStars(*stars);
  });
}

void ChestWindow::CreditStars(int& pending) {
  if (pending <= 0) return;
  const int stars = pending;
  // Zeroed before the stars are handed out, so that Hide does not count the same batch as unpaid.
  pending = 0;
  // The stars fly one by one from the window's stars to the counter, each credited as it arrives; a scene
  // without the fly-in credits them at once.
  RectTransform* origin =
      _starsRewardLabel ? _starsRewardLabel->GetGameObject().GetComponent<RectTransform>() : nullptr;
  if (origin && GameObject::FindObjectOfType<ResourcesSpawner>())
    ResourcesSpawner::SpawnResourceElements(ResourceType::Stars, stars, 1, *origin);
  else
    GameData::Resources::Stars().SetValue(static_cast<int32_t>(GameData::Resources::Stars()) + stars);
  if (_starsRewardLabel) {
    // Icons are added to the text already there: 3 stars add three icons, and a second batch of 3
    // makes six. Hide empties the text, or the next chest would start with the old icons.
    std::string icons = _starsRewardLabel->Text();
    for (int i = 0; i < stars; ++i) icons += Money::GetTextIcon(ResourceType::Stars);
    _starsRewardLabel->SetText(std::move(icons));
  }
}

// ---- Closing ----

void ChestWindow::Hide() {
  // Every timed step of the view goes with it, so none can show a control of this view in the next one.
  for (RoutineHandle& step : _viewSteps) CoroutinesHolder::Stop(step);
  _viewSteps.clear();
  if (_helmetsRow) _helmetsRow->Hide(true);
  SetActive(_chest, false);
  SetActive(_timeToUnlockContainer, false);
  SetActive(_hint, false);
  SetActive(_progress, false);
  // The price is the occupied view's alone: left shown, another chest's price would stand over the next view.
  SetActive(_unlockPrice, false);
  for (const Ref<ButtonComponent>* button :
       {&_finishNowButton, &_unlockButton, &_discardButton, &_closeButton, &_equipButton})
    ShowButton(*button, false);
  SetActive(_mainTitle, false);
  SetActive(_yourRewardTitle, false);
  SetActive(_starsRewardLabel, false);
  SetActive(_weaponsContainer, false);
  if (_rewardHelmetView) {
    _rewardHelmetView->Hide(true);
    _rewardHelmetView->GetGameObject().SetActive(false);
  }
  if (_starsRewardLabel) _starsRewardLabel->SetText("");
  if (_trophiesCountLabel)
    if (Transform* block = _trophiesCountLabel->GetTransform().Parent()) block->GetGameObject().SetActive(false);

  // Both timers are stopped before the debt is added up, so a batch cannot be paid here and again
  // by its timer.
  CoroutinesHolder::Stop(_firstResourcesBatchPointer);
  CoroutinesHolder::Stop(_secondResourcesBatchPointer);
  // Stars are never lost by closing early.
  const int unpaid = _firstBatchStars + _secondBatchStars;
  // If the first batch of 10 has been handed out and the second has not, 10 are paid here; if
  // neither has, 20. Clearing both makes a repeated Hide pay nothing.
  _firstBatchStars = _secondBatchStars = 0;
  if (unpaid > 0) GameData::Resources::Stars().SetValue(static_cast<int32_t>(GameData::Resources::Stars()) + unpaid);

  UiAudioManager::PlayWindowDisappear();
  // Deactivation comes last and runs OnDisable, which drops the callbacks still waiting; closing
  // without a choice therefore changes nothing in the slot.
  GetGameObject().SetActive(false);
}

}  // namespace korvath
