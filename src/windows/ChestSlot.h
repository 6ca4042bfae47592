#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Observable.h"
#include "platform/scene/Ref.h"
#include "ui/ButtonComponent.h"
#include "windows/LockedChestRarity.h"

namespace korvath {

class Animator;
class CanvasImage;
class ChestSlotAdButton;
class GameObject;
class Label;
class LockedChestDescription;
class LockedChestUnlockProgress;
class SecureInt32;
class TextLocalizator;

/// One of the locked-chest slots of the start screen: the chest it holds, its countdown, and the advert offers to
/// start the unlock at once (for all the coins) or to finish it now.
class ChestSlot final : public ButtonComponent {
 public:
  /// Stored as its integer under "Slot{0}State".
  enum class SlotState : int {
    Empty = 0,             // no chest
    Occupied = 1,          // a chest waits; unlocking has not started
    UnlockInProgress = 2,  // unlocking until the slot's stored end time
    Unlocked = 3,          // the chest can be opened
  };

  /// The member's name, or the number for a value that names no member (for log lines).
  static std::string SlotStateName(SlotState state) {
    switch (state) {
      case SlotState::Empty: return "Empty";
      case SlotState::Occupied: return "Occupied";
      case SlotState::UnlockInProgress: return "UnlockInProgress";
      case SlotState::Unlocked: return "Unlocked";
    }
    return std::to_string(static_cast<int>(state));
  }

  /// The slot's state, shared with the stored game data: everybody who changes it changes this one.
  Observable<SlotState>& State() const { return *_state; }
  /// The chest in the slot; null while it is empty.
  const LockedChestDescription* Description() const { return _description; }
  int SlotIndex() const { return _slotIndex; }

  void Initialize(int slotIndex, int slotsCount);
  void SetChest(LockedChestRarity rarity);
  /// Starts the unlock of that slot: its end is stored and, except for the tutorial's chest, its notice is due
  /// then.
  static void StartUnlocking(int slotIndex, const LockedChestDescription& description);
  void UpdateState();
  void PlayFlash(std::function<void()> callback = {});
  /// The advert offers to start the unlock at once when the chest costs between 101 and 499 coins more than the
  /// player has, no round runs, no slot is unlocking and an advert is ready.
  bool IsStartNowByAdAvailable() const;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CoinsOnChanged(SecureInt32 coins);
  void ProgressOnFinished();
  void AdButtonOnClick(ButtonComponent& button);
  void AdManagerOnAdFinished(std::string tag);
  void ShowAdButton(const char* key);
  void HideAdButton();
  std::string Tag(const char* base) const;

  std::vector<Ref<GameObject>> _backgrounds;  // one per state value
  Ref<TextLocalizator> _occupiedTitle;
  Ref<Label> _unlockPrice;
  Ref<CanvasImage> _chest;
  Ref<korvath::Animator> _chestAnimator;
  Ref<GameObject> _gear;
  Ref<GameObject> _flash;
  Ref<korvath::Animator> _flashAnimator;
  Ref<LockedChestUnlockProgress> _progress;
  Ref<GameObject> _instantUnlockPrice;
  Ref<GameObject> _freeUnlockLabel;
  Ref<ChestSlotAdButton> _adButton;
  bool _isInitialSlotAppearance = false;

  Observable<SlotState>* _state = nullptr;
  const LockedChestDescription* _description = nullptr;
  int _slotIndex = 0;
  int _slotsCount = 0;
  bool _subscribed = false;
};

}  // namespace korvath
