#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace korvath {

/// Parsing and printing of numbers that ignore the locale: a point is always the decimal mark. Parsing takes
/// the whole text (surrounding blanks allowed), an optional sign, and "inf", "-inf" and "nan".
class Numbers {
 public:
  static bool ParseInt(std::string_view text, int64_t& value);
  static bool ParseDouble(std::string_view text, double& value);
  static bool ParseFloat(std::string_view text, float& value);
  /// The shortest text that reads back as the same value ("0.1", "2", "inf").
  static std::string Format(double value);
  static std::string Format(float value);
  static std::string_view Trim(std::string_view text);
};

}  // namespace korvath
