#pragma once

namespace korvath {

/// Every stand-in of this task at once, for the desktop host and the playtest: the publisher plug-in,
/// notifications, permissions, links, haptics, sharing, the sign-in and the game server, with the settings of
/// `DesktopSettings::Current()`.
///
/// `Install` also joins the frame loop, which then calls `Frame` once a frame, also while a service's view holds
/// the game: it shows the notifications that have fallen due. (The frame loop itself advances a view that covers
/// the game; see `ServiceScreen`.)
class DesktopServices {
 public:
  static void Install();
  static void Uninstall();
  static void Frame();
};

}  // namespace korvath
