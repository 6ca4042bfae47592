#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

/// Plain text taken apart.
class Text {
 public:
  /// The parts between the separators, empty ones included: "a,,b" gives "a", "" and "b", "" gives one empty
  /// part, and a separator at the end gives an empty last part.
  static std::vector<std::string> Split(std::string_view text, char separator);
};

}  // namespace korvath
