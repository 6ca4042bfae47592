#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace korvath {

/// A key of the text table, as a field: content writes the key, and loading refuses one the table lacks once
/// the owner of the table has set the check.
struct TextKey {
  std::string key;

  /// Whether a key exists; unset, every key passes.
  using Check = std::function<bool(std::string_view key)>;
  static void SetCheck(Check check);
  static bool Exists(std::string_view key);

  bool operator==(const TextKey&) const = default;
};

}  // namespace korvath
