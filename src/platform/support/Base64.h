#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

/// Base64 in the standard alphabet, with padding and without line breaks.
class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  /// Whether `text` is the canonical form: groups of four from the standard alphabet, the last padded with "="
  /// as needed. Spaces, line breaks, the URL-safe alphabet and missing padding all fail.
  static bool IsWellFormed(std::string_view text);
  /// The bytes of a well-formed text; nothing otherwise.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace korvath
