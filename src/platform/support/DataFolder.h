#pragma once
#include <string>

namespace korvath {

/// Where the player's data lives: the preferences, the local server's database and `desktop.xml`.
///
/// By default `$XDG_DATA_HOME/korvath`, or `~/.local/share/korvath` when that variable is unset or not an
/// absolute path. Tools and tests point it elsewhere with `SetPath` before anything opens a file there.
class DataFolder {
 public:
  /// The folder, without a trailing slash. Not created by asking.
  static std::string Path();
  static void SetPath(std::string path);
  /// Creates the folder and its parents; on failure `error` says why.
  static bool Create(std::string* error = nullptr);
};

}  // namespace korvath
