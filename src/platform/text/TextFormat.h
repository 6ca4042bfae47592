#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvath {

/// One value for a format: a whole number, a real number or a text.
class FormatArg {
 public:
  FormatArg(int value) : _value(static_cast<int64_t>(value)) {}
  FormatArg(int64_t value) : _value(value) {}
  FormatArg(float value) : _value(static_cast<double>(value)) {}
  FormatArg(double value) : _value(value) {}
  FormatArg(std::string value) : _value(std::move(value)) {}
  FormatArg(const char* value) : _value(std::string(value)) {}

  const std::variant<int64_t, double, std::string>& Value() const { return _value; }

 private:
  std::variant<int64_t, double, std::string> _value;
};

/// Composite formatting, the same on every machine (no locale): "{0}", "{1:D2}", "{0,5}", "{0,-5:F1}", and "{{" /
/// "}}" for braces. Format letters: D (digits, zero-padded), F (fixed decimals), N (grouped with commas), P (percent),
/// X (hex), G (shortest); also digit patterns such as "00" and "0.0". Texts take no format letter.
class TextFormat {
 public:
  /// The formatted text, or nothing (with the reason in `error`) when the pattern is malformed, an index is out of
  /// range or a format does not suit its value.
  static std::optional<std::string> TryFormat(std::string_view pattern, const std::vector<FormatArg>& args,
                                              std::string* error = nullptr);
  /// As TryFormat; a failure logs one error line and gives back the pattern itself.
  static std::string Format(std::string_view pattern, const std::vector<FormatArg>& args);
  /// One value with one format letter ("D2", "F1", ""), or nothing when they do not suit each other.
  static std::optional<std::string> FormatValue(const FormatArg& arg, std::string_view format);
};

}  // namespace korvath
