#include "UiProbe.h"

namespace korvath {

// TODO(canvas): find controls and texts through the canvas and its raycast once it is part of the game.
bool UiProbe::Find(const std::string& name, Control&, std::string& failure) {
  failure = "no control " + name + ": the game has no canvas yet";
  return false;
}
std::vector<UiProbe::Control> UiProbe::ReachableControls() { return {}; }
std::vector<std::pair<std::string, std::string>> UiProbe::VisibleTexts() { return {}; }

}  // namespace korvath
