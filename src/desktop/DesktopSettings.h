#pragma once
#include <string>

namespace korvath {

/// The stand-ins' settings, read from `desktop.xml` in the data folder. Every setting is optional:
///
///     <desktop accountId="player-1" accountName="Ada" refuseSignIn="false" videosAvailable="true"
///              serverAddress="https://games.example.org" debug="false"/>
///
/// A missing file gives the defaults silently. A file that is not well-formed gives one error line naming the
/// file, the line and the reason, and the defaults; an unknown setting or a value that is not "true" or "false"
/// where one is expected gives one error line and that setting's default.
struct DesktopSettings {
  /// The signed-in account's stable id and shown name; empty: the sign-in stand-in makes its own.
  std::string accountId;
  std::string accountName;
  /// Every sign-in is refused.
  bool refuseSignIn = false;
  /// The publisher plug-in has rewarded videos to show.
  bool videosAvailable = true;
  /// The game server; empty: served in the process.
  std::string serverAddress;
  /// The publisher plug-in leaves its traces on instead of switching them off at start.
  bool debug = false;

  /// Reads `path`; see above for what a bad file gives.
  static DesktopSettings Load(const std::string& path);
  /// Reads `text` as if it were the file `name`.
  static DesktopSettings Parse(const std::string& text, const std::string& name);

  /// The settings of this process: read from the data folder on first use.
  static const DesktopSettings& Current();
  static void SetCurrent(DesktopSettings settings);
};

}  // namespace korvath
