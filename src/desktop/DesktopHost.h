#pragma once
#include <string>

namespace korvath {

/// Starting up on the desktop, shared by the game's main() and the playtest, so that both run the same frame:
/// the store and the trusted clock in the data folder, and the platform's systems joined to the frame loop.
class DesktopHost {
 public:
  /// Opens the store (a second running copy on the same folder is refused: false, and why) and the trusted clock.
  static bool OpenData(std::string& error);
  /// Joins every system to the frame loop: the window's events when `windowEvents` (the playtest makes its own),
  /// physics, animation, drawing, sound, HTTP, the plug-in bridge and the stand-ins that serve it (the frame loop
  /// commits the store itself). The sound device is the caller's to open.
  static void InstallSystems(bool windowEvents);
};

}  // namespace korvath
