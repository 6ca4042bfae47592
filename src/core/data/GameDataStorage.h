#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/GameData.h"
#include "platform/time/DateTime.h"

namespace korvath {

/// The checked layer: each value is turned into bytes, sealed with an MD5 digest of the reversed key and the
/// value, and stored as one Base64 text under that key. The digest is bound to its key, so a value edited by hand,
/// damaged, cut short or copied to another key reads as absent and the caller's default is used; nothing is
/// logged and such an entry stays as it is until the key is written again. It is a seal against casual editing,
/// not encryption.
///
/// Record: digest (16 bytes) then value, with its first and last bytes exchanged. Values: integers as 4 bytes and
/// dates as 8 bytes of their binary form, least significant first; booleans as one byte; texts as UTF-8.
class GameData::Storage {
 public:
  static void Set(std::string_view key, int32_t value);
  static void Set(std::string_view key, bool value);
  static void Set(std::string_view key, DateTime value);
  static void Set(std::string_view key, std::string_view value);
  /// Refuses a null text with "Using null is forbidden" (an exception), storing nothing.
  static void Set(std::string_view key, const char* value);
  static void Set(std::string_view key, const std::string& value) { Set(key, std::string_view(value)); }

  static int32_t GetInt(std::string_view key, int32_t defaultValue);
  /// With `useCachedValue` the first read of a key is kept (the default when it reads as absent) and later reads
  /// return it; a boolean `Set` refreshes a kept key and never adds one.
  static bool GetBoolean(std::string_view key, bool defaultValue, bool useCachedValue = false);
  static DateTime GetDateTime(std::string_view key, DateTime defaultValue);
  static std::string GetString(std::string_view key, std::string_view defaultValue);

  /// Whether an entry exists, valid or not.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

 private:
  static void Set(std::string_view key, std::span<const uint8_t> byteRepresentation);
  /// The checked value bytes, or nothing.
  static std::optional<std::vector<uint8_t>> Get(std::string_view key);
  static std::vector<uint8_t> GetHashData(std::string_view key, std::span<const uint8_t> byteValueRepresentation);
  static std::vector<uint8_t> Combine(std::span<const uint8_t> first, std::span<const uint8_t> second);
  static void Swap(std::vector<uint8_t>& array, size_t i, size_t j);
  static bool IsValidHash(std::span<const uint8_t> dataArray, std::span<const uint8_t> hash);

  static std::map<std::string, bool, std::less<>>& CachedBooleans();
};

}  // namespace korvath
