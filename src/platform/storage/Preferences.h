#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

/// The key-value preference store: typed entries (int, float, text) in
/// `$XDG_DATA_HOME/korvath/preferences.db`, table `preferences(key, value)`.
///
/// A write is readable at once. The writes of one frame are committed together at the frame's end (`Commit`),
/// so a purchase is never half stored. A damaged file is set aside, never deleted, and the last good copy is
/// used; a failed commit is logged and tried again at the next frame; a second running copy of the game on the
/// same folder is refused with a clear message (`Open` returns false and says why).
class Preferences {
 public:
  enum class Type { Int, Float, Text };

  /// Opens (or creates) the store in `folder`; on failure `error` says why, for the player.
  static bool Open(const std::string& folder, std::string* error = nullptr);
  static void Close();  // commits first
  static bool IsOpen();

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Reads return `fallback` when the key is absent or holds another type.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static std::optional<Type> TypeOf(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  /// Commits the pending writes in one transaction; called by the frame loop at each frame's end.
  static bool Commit();
  /// Every key, sorted: for the playtest's `print prefs`.
  static std::vector<std::string> Keys();
};

}  // namespace korvath
