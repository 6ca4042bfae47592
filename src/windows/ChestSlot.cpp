/*
 * Draws one chest slot from its stored state and carries out the advert offers on it. Initialize
 * must come first, since it binds _state to the entry in GameData::LockedChests that other code
 * also writes. SetChest, StartUnlocking, a finished countdown and a finished advert change that
 * entry; UpdateState then rebuilds the look from it, so a state change needs no drawing code of
 * its own. Adverts answer through the shared AdFinished event, where a tag made of the offer and
 * the slot index finds the right slot.
 */
#include "windows/ChestSlot.h"

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataTutorial.h"
#include "core/texts/TextLocalizator.h"
#include "online/ads/AdManager.h"
#include "online/notifications/IPushNotifier.h"
#include "online/notifications/PushNotifications.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/time/TrustedClock.h"
#include "round/GameController.h"
#include "ui/UiAudioManager.h"
#include "windows/ChestSlotAdButton.h"
#include "windows/LockedChestUnlockProgress.h"
#include "windows/LockedChestsDescriptions.h"

namespace korvath {

KORVATH_COMPONENT(ChestSlot);

namespace {

constexpr float kFlashSeconds = 0.2f;
// Both shortfall bounds are inclusive: 101 and 499 coins still get the offer, 100 and 500 do not.
constexpr int kStartNowMinShortfall = 101;
constexpr int kStartNowMaxShortfall = 499;
// Seconds, and both bounds are exclusive: a chest that takes 40 or 300 gets no offer, one that
// takes 41 or 299 can.
constexpr float kFinishNowMinUnlockTime = 40;
constexpr float kFinishNowMaxUnlockTime = 300;
constexpr const char* kFinishNowTag = "ChestUnlockingFinishNow";
constexpr const char* kStartNowTag = "ChestUnlockingStartNow";

}  // namespace

void ChestSlot::Describe(Fields& fields) {
  ButtonComponent::Describe(fields);
  // Indexed by the integer value of SlotState, so the order in the content must follow the enum.
  fields("_backgrounds", _backgrounds).NotEmpty();
  fields("_occupiedTitle", _occupiedTitle);
  fields("_unlockPrice", _unlockPrice);
  fields("_chest", _chest);
  fields("_chestAnimator", _chestAnimator).Optional();
  fields("_gear", _gear);
  fields("_flash", _flash);
  fields("_flashAnimator", _flashAnimator).Optional();
  fields("_progress", _progress);
  fields("_instantUnlockPrice", _instantUnlockPrice);
  fields("_freeUnlockLabel", _freeUnlockLabel);
  fields("_adButton", _adButton);
}

void ChestSlot::Initialize(int slotIndex, int slotsCount) {
  _slotIndex = slotIndex;
  _slotsCount = slotsCount;
  _state = &GameData::LockedChests::GetChestSlotState(slotIndex);
  // An empty slot keeps no description, so its stored rarity is not looked up.
  if (_state->Value() != SlotState::Empty) {
    _description =
        (*LockedChestsDescriptions::Instance())[GameData::LockedChests::GetLockedChestRarityBySlotIndex(slotIndex)];
    if (_description && _chest) _chest->SetSprite(_description->ChestSprite().Get());
  }
  UpdateState();
  GetGameObject().SetActive(true);
}

void ChestSlot::SetChest(LockedChestRarity rarity) {
  GameData::LockedChests::SetPreviousSpawnDateTime(rarity, TrustedClock::Now());
  // Rarity and description are set before the state, because the redraw that follows the state
  // change takes the sprite, price and free label from the description.
  GameData::LockedChests::SetLockedChestRarityBySlotIndex(_slotIndex, rarity);
  _description = (*LockedChestsDescriptions::Instance())[rarity];
  _state->SetValue(SlotState::Occupied);
  // Comes after the state change, since UpdateState writes its own title. The chest's short name
  // stays until the next redraw replaces it with "Replace" or "Unlock".
  if (_occupiedTitle) {
    _occupiedTitle->GetGameObject().SetActive(true);
    if (_description) _occupiedTitle->SetLocalizationKey(_description->TitleShort().key);
  }
  _isInitialSlotAppearance = true;
  UiAudioManager::PlayOpenChestSound();
}

void ChestSlot::StartUnlocking(int slotIndex, const LockedChestDescription& description) {
  // The end time is stored before the state changes: the redraw for UnlockInProgress reads it to
  // run the countdown.
  GameData::LockedChests::SetUnlockDateTime(slotIndex, TrustedClock::Now().AddSeconds(description.UnlockTime()));
  GameData::LockedChests::GetChestSlotState(slotIndex).SetValue(SlotState::UnlockInProgress);
  if (description.Type() != LockedChestRarity::Tutorial)
    PushNotifications::Instance().TryScheduleLockedChestNotification(slotIndex);
}

void ChestSlot::UpdateState() {
  // OnEnable calls this too, and before Initialize there is no state to draw.
  if (!_state) return;
  const SlotState state = _state->Value();
  for (size_t i = 0; i < _backgrounds.size(); ++i)
    SetActive(_backgrounds[i], static_cast<int>(i) == static_cast<int>(state));
  // Hidden first and shown again below where an offer holds, so a state without an offer cannot
  // keep the button of the last one.
  HideAdButton();
  const bool roundStarted = GameController::isGameStarted;
  auto showChest = [this](bool shown) {
    if (_chest) _chest->GetGameObject().SetActive(shown);
  };
  auto showPrice = [this](bool shown) {
    if (_unlockPrice) _unlockPrice->GetGameObject().SetActive(shown);
  };
  auto showProgress = [this](bool shown) {
    if (_progress) _progress->GetGameObject().SetActive(shown);
  };
  switch (state) {
    case SlotState::Empty:
      showProgress(false);
      showChest(false);
      showPrice(false);
      SetActive(_freeUnlockLabel, false);
      SetActive(_instantUnlockPrice, false);
      SetActive(_gear, false);
      // An empty slot has nothing to unlock: the title of the chest that left it goes with it.
      if (_occupiedTitle) _occupiedTitle->GetGameObject().SetActive(false);
      SetIsInteractable(false);
      break;
    case SlotState::Occupied: {
      // Copied now, because the member is cleared at the end of this method, 0.2 seconds before
      // the flash ends and the callback needs it.
      const bool initial = _isInitialSlotAppearance;
      Ref<ChestSlot> self(this);
      PlayFlash([self, initial] {
        if (!self || !self->_chest) return;
        if (self->_description) self->_chest->SetSprite(self->_description->ChestSprite().Get());
        self->_chest->GetGameObject().SetActive(true);
        if (initial && self->_chestAnimator) self->_chestAnimator->Play("Appearance", true);
      });
      SetIsInteractable(true);
      showProgress(false);
      const bool free = _description && GameData::Tutorial::IsFreeUnlockAvailable(_description->Type());
      // The price is for the start screen: it is hidden during a round, and where the free label
      // takes its place.
      showPrice(!roundStarted && !free);
      if (_unlockPrice && _description) _unlockPrice->SetText(_description->UnlockPrice().ToString());
      SetActive(_freeUnlockLabel, free);
      SetActive(_instantUnlockPrice, false);
      SetActive(_gear, false);
      if (_occupiedTitle) {
        // During a running round the title is hidden. A paused round shows "Replace", and the
        // start screen shows "Unlock".
        const bool paused = GameController::IsGamePaused();
        _occupiedTitle->GetGameObject().SetActive(paused || !roundStarted);
        _occupiedTitle->SetLocalizationKey(paused ? "Replace" : "Unlock");
      }
      if (IsStartNowByAdAvailable()) ShowAdButton("Start now");
      break;
    }
    case SlotState::UnlockInProgress:
      SetIsInteractable(true);
      showProgress(true);
      showChest(true);
      SetActive(_instantUnlockPrice, true);
      SetActive(_gear, true);
      showPrice(false);
      SetActive(_freeUnlockLabel, false);
      // This tests the chest's full unlock time, not what is left of it, so the offer does not
      // lapse as the countdown runs.
      if (_description && _description->UnlockTime() > kFinishNowMinUnlockTime &&
          _description->UnlockTime() < kFinishNowMaxUnlockTime && !roundStarted &&
          AdManager::Instance().IsRewardedVideoAdReady())
        ShowAdButton("Finish now");
      if (_progress && _description)
        _progress->Activate(GameData::LockedChests::GetUnlockDateTime(_slotIndex), _description->UnlockTime());
      break;
    case SlotState::Unlocked:
      SetIsInteractable(true);
      showChest(true);
      showProgress(false);
      showPrice(false);
      SetActive(_freeUnlockLabel, false);
      SetActive(_instantUnlockPrice, false);
      SetActive(_gear, false);
      break;
  }
  // Cleared in every state, so the appearance clip is not replayed by later redraws.
  _isInitialSlotAppearance = false;
}

void ChestSlot::PlayFlash(std::function<void()> callback) {
  SetActive(_flash, true);
  if (_flashAnimator) _flashAnimator->Play("Flash", true);
  Ref<GameObject> flash = _flash;
  // The callback runs after 0.2 seconds even if the slot has gone meanwhile, so a callback that
  // uses the slot must hold a Ref and check it, as UpdateState does.
  CoroutinesHolder::Instance().AfterSeconds(kFlashSeconds, [flash, callback = std::move(callback)] {
    if (flash) flash->SetActive(false);
    if (callback) callback();
  });
}

bool ChestSlot::IsStartNowByAdAvailable() const {
  if (!_description) return false;
  const int price = _description->UnlockPrice().Value();
  const int coins = static_cast<int32_t>(GameData::Resources::Coins());
  // For a price of 600, a player with 450 coins is 150 short and can get the offer; with 550 the
  // gap is 50, too small, and with 100 it is 500, too large.
  const int shortfall = price - coins;
  if (price <= coins || shortfall < kStartNowMinShortfall || shortfall > kStartNowMaxShortfall) return false;
  if (GameController::isGameStarted) return false;
  bool unlocking = false;
  for (int i = 0; i < _slotsCount; ++i)
    if (GameData::LockedChests::GetChestSlotState(i).Value() == SlotState::UnlockInProgress) unlocking = true;
  // The advert is asked about also while a slot unlocks, as the offer always has.
  const bool ready = AdManager::Instance().IsRewardedVideoAdReady();
  return !unlocking && ready;
}

void ChestSlot::OnEnable() {
  if (!_subscribed) {
    _subscribed = true;
    // The start offer depends on the coin balance, so the slot follows it while enabled.
    GameData::Resources::Coins().Changed.Add(this, &ChestSlot::CoinsOnChanged);
    if (_progress) _progress->Finished.Add(this, &ChestSlot::ProgressOnFinished);
    AdManager::AdFinished.Add(this, &ChestSlot::AdManagerOnAdFinished);
    if (_adButton) _adButton->Click.Add(this, &ChestSlot::AdButtonOnClick);
  }
  UpdateState();
}

void ChestSlot::OnDisable() {
  if (_subscribed) {
    _subscribed = false;
    GameData::Resources::Coins().Changed.Remove(this, &ChestSlot::CoinsOnChanged);
    if (_progress) _progress->Finished.Remove(this, &ChestSlot::ProgressOnFinished);
    AdManager::AdFinished.Remove(this, &ChestSlot::AdManagerOnAdFinished);
    if (_adButton) _adButton->Click.Remove(this, &ChestSlot::AdButtonOnClick);
  }
  HideAdButton();
}

void ChestSlot::CoinsOnChanged(SecureInt32 /*coins*/) {
  // The finish offer of an unlocking chest does not depend on coins and must not be hidden from
  // here.
  if (!_state || _state->Value() != SlotState::Occupied) return;
  if (IsStartNowByAdAvailable())
    ShowAdButton("Start now");
  else
    HideAdButton();
}

void ChestSlot::ProgressOnFinished() {
  PlayFlash();
  if (_state) _state->SetValue(SlotState::Unlocked);
}

std::string ChestSlot::Tag(const char* base) const { return base + std::to_string(_slotIndex); }

void ChestSlot::AdButtonOnClick(ButtonComponent& /*button*/) {
  // The offer is read from the state at the tap. The callback just hides the button; the reward
  // itself comes through AdManagerOnAdFinished with the same tag.
  const bool finishing = _state && _state->Value() == SlotState::UnlockInProgress;
  Ref<ChestSlotAdButton> button = _adButton;
  AdManager::Instance().ShowRewardedAd(Tag(finishing ? kFinishNowTag : kStartNowTag), [button](bool shown) {
    if (shown && button) button->Hide(true);
  });
}

void ChestSlot::AdManagerOnAdFinished(std::string tag) {
  if (!_state) return;
  // Enabled slots hear of the same advert, and the full tag picks one: "ChestUnlockingStartNow1"
  // acts on slot 1 alone.
  if (tag == Tag(kFinishNowTag)) {
    // Only a chest still unlocking is finished: a late answer never turns an emptied slot into a chest.
    if (_state->Value() == SlotState::UnlockInProgress) {
      PushNotifications::Instance().CancelLockedChestNotification(_slotIndex);
      _state->SetValue(SlotState::Unlocked);
    }
  } else if (tag == Tag(kStartNowTag)) {
    if (_state->Value() == SlotState::Occupied && _description) {
      // The start offer takes whatever coins the player has: with 450 coins and a price of 600,
      // the balance goes to 0 and the chest starts. The round controller's own coin count is
      // brought into line.
      GameData::Resources::Coins().SetValue(0);
      GameController::Coins = static_cast<int32_t>(GameData::Resources::Coins());
      StartUnlocking(_slotIndex, *_description);
    }
  }
  // Matched by prefix and not by full tag, so the other slots also check their offers again after
  // one slot's advert.
  if (tag.starts_with(kStartNowTag) || tag.starts_with(kFinishNowTag)) UpdateState();
}

void ChestSlot::ShowAdButton(const char* key) {
  if (!_adButton) return;
  _adButton->SetTextLable(key);
  _adButton->Show();
}

void ChestSlot::HideAdButton() {
  if (_adButton) _adButton->Hide(true);
}

}  // namespace korvath
