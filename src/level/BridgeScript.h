#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace korvath {

/// A bridge whose planks fall one after another once the hero is on it.
class BridgeScript : public Component {
 public:
  /// Raised with the bridge when its last plank drops.
  static inline Event<BridgeScript&> Destroyed;
  // TODO(level): the bridge itself (a component): its planks and their fall, which raises Destroyed.
};

}  // namespace korvath
