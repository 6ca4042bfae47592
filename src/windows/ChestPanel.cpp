/*
 * Builds a row of chest slots and moves it between its start-screen place and a small one used
 * during a round. The slots' states live in GameData::LockedChests; a change to one comes back
 * through SlotStateOnChanged, which redraws the whole row. A tap goes through SlotOnClick to the
 * chest window, whose callbacks write the new state by slot index. Showing, hiding and the pop-up
 * for a new chest share _hideHandle, so a new show must first stop the hide that is still pending.
 */
#include "windows/ChestPanel.h"

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataTutorial.h"
#include "online/notifications/IPushNotifier.h"
#include "online/notifications/PushNotifications.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/GameController.h"
#include "windows/ChestWindow.h"

namespace korvath {

KORVATH_COMPONENT(ChestPanel);

namespace {

constexpr float kHideSeconds = 1;
constexpr float kNoPlaceSeconds = 0.5f;
constexpr float kNewChestSeconds = 1.5f;
// The row in a round: its top left corner under the pause button, at this scale.
constexpr glm::vec2 kRoundCorner{24, -150};
constexpr float kRoundScale = 0.6f;

}  // namespace

void ChestPanel::Describe(Fields& fields) {
  fields("_chestWindow", _chestWindow);
  fields("_slotTemplate", _slotTemplate);
  fields("_slotsCount", _slotsCount).Range(1, 4);
  fields("_content", _content);
  fields("_slotsGroup", _slotsGroup);
  fields("_slotsGroupAnimator", _slotsGroupAnimator).Optional();
  fields("_noPlaceLabel", _noPlaceLabel);
}

void ChestPanel::Awake() {
  _instance = this;
  if (!_slotTemplate || !_content) return;
  GameObject& templateObject = _slotTemplate->GetGameObject();
  const bool wasActive = templateObject.ActiveSelf();
  // The copies are made from an inactive template, so a slot does not come alive until Initialize
  // has given it its state and activates it as its last step.
  templateObject.SetActive(false);
  for (int i = 0; i < _slotsCount; ++i) {
    ChestSlot& slot = Instantiate(*_slotTemplate, std::nullopt, &_content->GetTransform(), false);
    slot.GetGameObject().SetName("Slot" + std::to_string(i));
    slot.Initialize(i, _slotsCount);
    _slots.emplace_back(&slot);
  }
  templateObject.SetActive(wasActive);
}

void ChestPanel::OnEnable() {
  // The flag keeps the handlers from being added twice. Slots must already be in _slots here, so
  // Awake has to fill it first.
  if (_subscribed) return;
  _subscribed = true;
  for (const Ref<ChestSlot>& slot : _slots) {
    if (!slot) continue;
    slot->Click.Add(this, &ChestPanel::SlotOnClick);
    slot->State().Changed.Add(this, &ChestPanel::SlotStateOnChanged);
  }
}

void ChestPanel::OnDisable() {
  if (_subscribed) {
    _subscribed = false;
    for (const Ref<ChestSlot>& slot : _slots) {
      if (!slot) continue;
      slot->Click.Remove(this, &ChestPanel::SlotOnClick);
      slot->State().Changed.Remove(this, &ChestPanel::SlotStateOnChanged);
    }
  }
  if (_noPlaceLabel) _noPlaceLabel->SetActive(false);
}

void ChestPanel::Play(const char* state) {
  if (_slotsGroupAnimator) _slotsGroupAnimator->Play(state, true);
}

void ChestPanel::PlaceRow(bool inRound) {
  RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
  // A filled _laidOut means that the row stands in its round place. Without this check a second
  // chest in the same round would save the round place over the start-screen one, and the row
  // could not return.
  if (!rect || inRound == _laidOut.has_value()) return;
  Transform& transform = GetTransform();
  if (inRound) {
    _laidOut = Place{rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(),
                     rect->OffsetMin(), rect->OffsetMax(), transform.LocalScale()};
    // The size is read before the anchors meet in one point. A row stretched over a parent 1000
    // wide with zero offsets has a size delta of 0, so it would shrink to nothing if its measured
    // 1000 were not set as the delta.
    const glm::vec2 size = rect->Size();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    // With the pivot in the top left corner the row shrinks towards that corner, and kRoundCorner
    // puts it 24 from the left edge and 150 below the top.
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(kRoundCorner);
    transform.SetLocalScale({kRoundScale, kRoundScale});
    return;
  }
  // Anchors go back before the offsets, because offsets are measured from the anchors.
  rect->SetAnchorMin(_laidOut->anchorMin);
  rect->SetAnchorMax(_laidOut->anchorMax);
  rect->SetPivot(_laidOut->pivot);
  rect->SetOffsets(_laidOut->offsetMin, _laidOut->offsetMax);
  transform.SetLocalScale(_laidOut->scale);
  _laidOut.reset();
}

void ChestPanel::ShowChestsPanel() {
  PlaceRow(false);
  // A hide that is still waiting would switch the group off shortly after it has been shown here.
  CoroutinesHolder::Stop(_hideHandle);
  if (_slotsGroup) _slotsGroup->SetActive(true);
  Play("Appearance");
}

void ChestPanel::HideChestsPanel() {
  Play("Hide");
  // The timer holds the group and not the panel, so the slots are switched off even if the panel
  // is gone by then.
  Ref<GameObject> group = _slotsGroup;
  // The row's clip runs on real time: so does its end, or a pause right after the start would leave the hidden
  // slots over the pause window, taking its taps.
  CoroutinesHolder::AfterRealSeconds(_hideHandle, kHideSeconds, [group] {
    if (group) group->SetActive(false);
  });
}

void ChestPanel::SetNewChest(LockedChestRarity rarity, const std::function<void(bool)>& accepted) {
  CoroutinesHolder::Stop(_hideHandle);
  PlaceRow(GameController::isGameStarted);
  if (_slotsGroup) _slotsGroup->SetActive(true);
  Play("InGameAppearance");
  ChestSlot* empty = nullptr;
  for (const Ref<ChestSlot>& slot : _slots)
    if (slot && slot->State().Value() == ChestSlot::SlotState::Empty) {
      empty = slot.Get();
      break;
    }
  float delay = kNewChestSeconds;
  if (!empty) {
    if (accepted) accepted(false);
    if (_noPlaceLabel) _noPlaceLabel->SetActive(true);
    delay = kNoPlaceSeconds;
  } else {
    if (accepted) accepted(true);
    // This changes the slot's state, and SlotStateOnChanged then redraws the row.
    empty->SetChest(rarity);
  }
  // The pop-up ends in two stages on one handle: the wait, then the hide clip. A stored chest
  // stays for 1.5 + 1 = 2.5 seconds, a refused one for 0.5 + 1 = 1.5. Stopping the handle cancels
  // whichever stage is pending.
  Ref<ChestPanel> self(this);
  CoroutinesHolder::AfterSeconds(_hideHandle, delay, [self] {
    if (!self) return;
    self->Play("InGameHide");
    CoroutinesHolder::AfterSeconds(self->_hideHandle, kHideSeconds, [self] {
      if (!self) return;
      if (self->_slotsGroup) self->_slotsGroup->SetActive(false);
      if (self->_noPlaceLabel) self->_noPlaceLabel->SetActive(false);
    });
  });
}

ChestSlot* ChestPanel::GetSlotInProgress() const {
  for (const Ref<ChestSlot>& slot : _slots)
    if (slot && slot->State().Value() == ChestSlot::SlotState::UnlockInProgress) return slot.Get();
  return nullptr;
}

// One slot's change matters to the others: an unlock in progress takes away their advert offer to
// start. The tutorial flag is set before the redraw, so that the free labels are worked out from
// its new value.
void ChestPanel::SlotStateOnChanged(ChestSlot::SlotState newState) {
  if (newState == ChestSlot::SlotState::UnlockInProgress && !GameData::Tutorial::IsFreeLockedChestUsed())
    GameData::Tutorial::SetIsFreeLockedChestUsed(true);
  for (const Ref<ChestSlot>& slot : _slots)
    if (slot) slot->UpdateState();
}

void ChestPanel::SlotOnClick(ButtonComponent& button) {
  if (GameController::isGameStarted || !_chestWindow) return;
  auto* slot = dynamic_cast<ChestSlot*>(&button);
  if (!slot || !slot->Description()) return;
  const LockedChestDescription& description = *slot->Description();
  const int index = slot->SlotIndex();
  Ref<ChestSlot> target(slot);
  switch (slot->State().Value()) {
    case ChestSlot::SlotState::Unlocked:
      // The window settles the reward before the slot is emptied.
      _chestWindow->DisplayUnlockedState(description);
      slot->State().SetValue(ChestSlot::SlotState::Empty);
      break;
    case ChestSlot::SlotState::UnlockInProgress:
      // Runs when the countdown ends or is bought off. It works by index on the stored state, and
      // it cancels the notice because the chest is opened on the spot.
      _chestWindow->DisplayUnlockInProgressState(
          description, GameData::LockedChests::GetUnlockDateTime(index), [index] {
            GameData::LockedChests::GetChestSlotState(index).SetValue(ChestSlot::SlotState::Empty);
            PushNotifications::Instance().CancelLockedChestNotification(index);
          });
      break;
    case ChestSlot::SlotState::Occupied:
      // The start callback keeps the description by reference, so the described chest must outlive
      // the open window.
      _chestWindow->DisplayOccupiedState(
          description,
          [index, &description] {
            // Only a chest still waiting starts: an answer that comes late never restarts an unlock.
            if (GameData::LockedChests::GetChestSlotState(index).Value() == ChestSlot::SlotState::Occupied)
              ChestSlot::StartUnlocking(index, description);
          },
          [index] { GameData::LockedChests::GetChestSlotState(index).SetValue(ChestSlot::SlotState::Empty); });
      break;
    case ChestSlot::SlotState::Empty: break;
  }
}

}  // namespace korvath
