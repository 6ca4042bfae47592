#pragma once
#include <string>

namespace korvath {

/// Where the game keeps what it can make again but would rather not make at every start (the drawn art).
///
/// `$XDG_CACHE_HOME/korvath`, or `~/.cache/korvath` when that variable is unset or not an absolute path.
/// Anything in it may vanish between two starts; nothing there is the player's data.
class CacheFolder {
 public:
  /// The folder, without a trailing slash. Not created by asking.
  static std::string Path();
  /// The art drawn when the game was built, read only: `share/korvath/art` beside an installed game's bin folder,
  /// or `art` beside the binary in its build folder; empty when neither is there.
  static std::string Shipped();
};

}  // namespace korvath
