#pragma once
#include "platform/scene/System.h"

namespace korvath {

/// Commits the frame's writes to the preferences, last in every frame, and once more after quitting.
class PreferencesSystem final : public System {
 public:
  /// Adds the one instance to the frame loop (the host does, once).
  static void Install();

  void Commit() override;
  void OnQuit() override;
};

}  // namespace korvath
