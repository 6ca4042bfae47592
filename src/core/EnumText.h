#pragma once
#include <optional>
#include <string_view>
#include <utility>

namespace korvath {

// The names of an enumeration's values, specialised next to the enumeration (see platform/content/Fields.h).
template <class E>
struct EnumNames;

/// The member name of `value` ("Summerland"); an empty text for a value without a name.
template <class E>
constexpr std::string_view EnumText(E value) {
  for (const auto& [name, member] : EnumNames<E>::values)
    if (member == value) return name;
  return {};
}

/// The member whose name is exactly `text` (case-sensitive); nothing otherwise.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view text) {
  for (const auto& [name, member] : EnumNames<E>::values)
    if (name == text) return member;
  return std::nullopt;
}

}  // namespace korvath
