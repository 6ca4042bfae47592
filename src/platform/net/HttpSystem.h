#pragma once
#include "platform/scene/System.h"

namespace korvath {

/// Hands out the answers of the HTTP client between frames.
class HttpSystem final : public System {
 public:
  /// Adds the one instance to the frame loop (the host does, once).
  static void Install();

  void DeliverAnswers() override;
};

}  // namespace korvath
