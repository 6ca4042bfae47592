#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace korvath {

/// The TNT barrel.
class TntScript : public Component {
 public:
  /// Raised once by each barrel that detonates, with the barrel.
  static inline Event<TntScript&> Destroyed;
  // TODO(enemies): the barrel itself (a component): fuse, blast, Detonate, which raises Destroyed.
};

}  // namespace korvath
