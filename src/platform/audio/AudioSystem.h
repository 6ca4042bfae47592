#pragma once
#include "platform/scene/System.h"

namespace korvath {

/// Takes finished one-shots back at each frame's end.
class AudioSystem final : public System {
 public:
  /// Adds the one instance to the frame loop (the host does, once).
  static void Install();

  void EndOfFrame() override;
};

}  // namespace korvath
