#pragma once
#include "platform/scene/System.h"

namespace korvath {

/// Delivers the answers of the phone's services between frames.
class PluginSystem final : public System {
 public:
  /// Adds the one instance to the frame loop (the host does, once).
  static void Install();

  void DeliverAnswers() override;
};

}  // namespace korvath
