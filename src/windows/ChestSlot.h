#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace korvath {

/// One of the four locked-chest slots of the start screen.
///
/// TODO(chest panel): the slot's behaviour (its chest, countdown, offers and notification). Only its state type
/// is declared so far, because the stored game data and the notifications already speak of it.
class ChestSlot final : public Component {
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
};

}  // namespace korvath
