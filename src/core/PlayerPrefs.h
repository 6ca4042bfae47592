#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace korvath {

/// The plain layer over the preference store: its own integers, floats and texts, plus booleans as the integers
/// 1 and 0 and dates as the 12-character Base64 text of their binary form (least significant byte first).
/// Every write goes to the store at once. Code that writes plain entries uses these encodings and no others.
class PlayerPrefs {
 public:
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  /// The stored text, or nothing when the key holds no text.
  static std::optional<std::string> FindString(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);

  /// The default when the key is absent; otherwise true exactly when the stored integer is 1.
  static bool GetBoolean(std::string_view key, bool defaultValue);
  static void SetBoolean(std::string_view key, bool value);

  /// The default when the key holds no text or an empty one. A text that does not decode is logged and reads
  /// as the default too, so one damaged entry cannot stop the game at every launch.
  static DateTime GetDateTime(std::string_view key, DateTime defaultValue);
  /// As `GetDateTime`, but an undecodable text gives nothing and says why, for readers that handle it themselves.
  static std::optional<DateTime> TryGetDateTime(std::string_view key, DateTime defaultValue, std::string* error);
  static void SetDateTime(std::string_view key, DateTime value);

  /// The binary date form as signed decimal digits, the other plain form dates are kept in ("0" is the zero
  /// date). Texts that are not a whole number read as nothing.
  static std::string DateTimeToDecimal(DateTime value);
  static std::optional<DateTime> DateTimeFromDecimal(std::string_view text);
};

}  // namespace korvath
