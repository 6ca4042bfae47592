#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"
#include "windows/ChestSlot.h"
#include "windows/LockedChestRarity.h"

namespace korvath {

class Animator;
class ButtonComponent;
class ChestWindow;
class GameObject;

/// The row of locked-chest slots on the start screen. It makes its slots from one template, takes the chests the
/// hero picks up in a round into the first empty slot, and opens the chest window for a tapped slot.
class ChestPanel final : public Component {
 public:
  /// The panel of the scene, once it has woken; null before and after.
  static ChestPanel* Instance() { return _instance.Get(); }

  const std::vector<Ref<ChestSlot>>& Slots() const { return _slots; }
  int SlotsCount() const { return _slotsCount; }

  /// Shows the row and puts the chest into the first empty slot. `accepted` learns first whether a slot took it
  /// (false: all are taken, and the no-room label shows for a moment).
  void SetNewChest(LockedChestRarity rarity, const std::function<void(bool)>& accepted);
  void ShowChestsPanel();
  void HideChestsPanel();
  /// The first slot that is unlocking, or null.
  ChestSlot* GetSlotInProgress() const;

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SlotOnClick(ButtonComponent& button);
  void SlotStateOnChanged(ChestSlot::SlotState newState);
  void Play(const char* state);
  /// In a round the row pops up small under the pause button, over the road behind the hero and clear of the
  /// weapon palette along the foot of the screen; between rounds it stands where it is laid out.
  void PlaceRow(bool inRound);

  static inline Ref<ChestPanel> _instance;

  Ref<ChestWindow> _chestWindow;
  Ref<ChestSlot> _slotTemplate;
  int _slotsCount = 4;
  Ref<GameObject> _content;
  Ref<GameObject> _slotsGroup;
  Ref<korvath::Animator> _slotsGroupAnimator;
  Ref<GameObject> _noPlaceLabel;
  std::vector<Ref<ChestSlot>> _slots;
  RoutineHandle _hideHandle;
  bool _subscribed = false;
  struct Place {
    glm::vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax, scale;
  };
  std::optional<Place> _laidOut;  // the place between rounds, kept while the row stands in a round's
};

}  // namespace korvath
