#pragma once
#include <functional>
#include <string>

#include "platform/content/ContentErrors.h"

namespace korvath {

/// Loads all content and reports every fault: each template, each scene (built but not placed, so no game code
/// runs), each table, plus the checks that other parts add (texts, animations...).
class ContentCheck {
 public:
  using Step = std::function<void(ContentErrors&)>;
  /// Adds a check of its own; run after the loads, in the order added.
  static void AddStep(std::string name, Step step);

  static ContentErrors Run();
  /// Runs the check, prints each fault and a summary to standard error, returns the process's exit status.
  static int Main();
};

}  // namespace korvath
