#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace korvath {

/// A breakable Volcano boulder.
class BoulderScript : public Component {
 public:
  /// Raised once per boulder, after it has broken.
  static inline Event<BoulderScript&> Destroyed;
  // TODO(level): the boulder itself (a component): its bumps and break, which raises Destroyed.
};

}  // namespace korvath
