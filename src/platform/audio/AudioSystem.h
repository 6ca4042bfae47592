#pragma once
#include "platform/scene/System.h"

namespace korvath {

/// Takes finished one-shots back at each frame's end, and silences the device while the application is paused.
class AudioSystem final : public System {
 public:
  /// Adds the one instance to the frame loop (the host does, once).
  static void Install();

  void EndOfFrame() override;
  void OnPause(bool paused) override;
};

}  // namespace korvath
