/*
 * Passes integers, floats and texts straight to the preference store and builds booleans and dates
 * on top of them. A date goes through its 64-bit binary form into eight bytes and then Base64
 * text, and reading walks the same path back. `TryGetDateTime` does the decoding and reports
 * failure; `GetDateTime` wraps it and turns failure into a log line and the default. The decimal
 * pair only converts and never touches the store.
 */
#include "core/PlayerPrefs.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "platform/storage/Preferences.h"
#include "platform/support/Base64.h"
#include "platform/support/Log.h"

namespace korvath {

bool PlayerPrefs::HasKey(std::string_view key) { return Preferences::HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Preferences::DeleteKey(key); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Preferences::GetInt(key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Preferences::SetInt(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Preferences::GetFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) { Preferences::SetFloat(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Preferences::GetString(key, defaultValue);
}
std::optional<std::string> PlayerPrefs::FindString(std::string_view key) {
  // The type test keeps a stored empty text, returned as an empty string, apart from a key that
  // holds no text.
  if (Preferences::TypeOf(key) != Preferences::Type::Text) return std::nullopt;
  return Preferences::GetString(key);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Preferences::SetString(key, value); }

bool PlayerPrefs::GetBoolean(std::string_view key, bool defaultValue) {
  if (!HasKey(key)) return defaultValue;
  // Only 1 counts as true: a stored 2 reads as false even when the default is true.
  return GetInt(key, 0) == 1;
}
void PlayerPrefs::SetBoolean(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

std::optional<DateTime> PlayerPrefs::TryGetDateTime(std::string_view key, DateTime defaultValue, std::string* error) {
  const std::optional<std::string> text = FindString(key);
  // Absent and empty entries give the default here, so an empty result from this method always
  // means a text that failed to decode.
  if (!text || text->empty()) return defaultValue;
  const std::optional<std::vector<uint8_t>> bytes = Base64::Decode(*text);
  if (!bytes || bytes->size() < 8) {
    if (error) *error = bytes ? "fewer than 8 bytes" : "not Base64";
    return std::nullopt;
  }
  uint64_t binary = 0;
  // Goes from the eighth byte down so that the first ends up lowest: bytes 1, 2 and six zeros give
  // 2 * 256 + 1 = 513. Bytes past the eighth are ignored.
  for (int i = 7; i >= 0; --i) binary = binary << 8 | (*bytes)[static_cast<size_t>(i)];
  return DateTime::FromBinary(static_cast<int64_t>(binary));
}

DateTime PlayerPrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
  std::string error;
  if (std::optional<DateTime> read = TryGetDateTime(key, defaultValue, &error)) return *read;
  Log::Error("The stored date \"{}\" under {} cannot be read ({}); using {}", GetString(key), key, error,
             defaultValue.ToString());
  return defaultValue;
}

void PlayerPrefs::SetDateTime(std::string_view key, DateTime value) {
  // Unsigned, so the right shifts bring in zeros and a negative binary form keeps its bit pattern.
  auto binary = static_cast<uint64_t>(value.ToBinary());
  uint8_t bytes[8];
  for (uint8_t& byte : bytes) {
    byte = static_cast<uint8_t>(binary & 0xFF);
    binary >>= 8;
  }
  SetString(key, Base64::Encode(bytes));
}

std::string PlayerPrefs::DateTimeToDecimal(DateTime value) { return std::to_string(value.ToBinary()); }

std::optional<DateTime> PlayerPrefs::DateTimeFromDecimal(std::string_view text) {
  int64_t binary = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), binary);
  // Parsing stops at the first character that does not fit, so the end test is what rejects "12a";
  // the status rejects numbers beyond 64 bits.
  if (status != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return DateTime::FromBinary(binary);
}

}  // namespace korvath
