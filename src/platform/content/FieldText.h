/*
 * Chooses at compile time how a field's type is read from text. The general template has a branch
 * for each built-in kind, while vectors, colours, curves, gradients and text keys have
 * specialisations that take its place. Enumerations and vectors are reduced to plain arrays and
 * passed to ordinary functions defined in the source file. Since all of them share one signature,
 * code that knows only T can parse any supported field.
 */
#pragma once
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/support/Numbers.h"

namespace korvath {

template <class E>
struct EnumNames;

// Declarations are enough for the signatures below, which take these types by reference, so this
// header need not include theirs.
struct Color;
class AnimationCurve;
class Gradient;
struct TextKey;

namespace fields_detail {

// Holds only where EnumNames<E> is specialised, since the primary template has no definition. The
// specialisation must be visible before FieldText<E> is first used.
template <class E>
concept NamedEnum = requires {
  EnumNames<E>::values;
};

// Combines the parts between '|' with a bitwise or. With a `count` of 0 `names` is never read and
// may be null.
bool ParseEnumTokens(std::string_view text, const std::pair<const char*, int64_t>* names, size_t count, int64_t& value,
                     std::string& error);
/// Whitespace-separated numbers: at least `least`, at most `count`; the ones not written keep their value.
bool ParseFloats(std::string_view text, float* values, int least, int count, std::string& error);
// Follows the same rules as ParseFloats, and also fails on a number that does not fit an int.
bool ParseInts(std::string_view text, int* values, int least, int count, std::string& error);

}  // namespace fields_detail

/// How a field's value is written as text in content. Specialise it for a new value type:
/// `static bool Parse(std::string_view text, T& value, std::string& error)` returns false and says why.
template <class T>
struct FieldText {
  static bool Parse(std::string_view text, T& value, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
      if (text == "true" || text == "1") return value = true, true;
      if (text == "false" || text == "0") return value = false, true;
      error = "expected true or false";
      return false;
    } else if constexpr (std::is_integral_v<T>) {
      int64_t number = 0;
      // The upper bound is compared as unsigned, because the maximum of uint64_t does not fit an
      // int64_t; the test for a positive number keeps negatives out of that cast. For a uint8_t,
      // -1 fails the first bound and 300 the second.
      if (!Numbers::ParseInt(text, number) || number < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          (number > 0 && static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
        error = "expected a whole number in range";
        return false;
      }
      value = static_cast<T>(number);
      return true;
    } else if constexpr (std::is_floating_point_v<T>) {
      double number = 0;
      if (!Numbers::ParseDouble(text, number)) {
        error = "expected a number";
        return false;
      }
      value = static_cast<T>(number);
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = std::string(text);
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      int64_t number = 0;
      if constexpr (fields_detail::NamedEnum<T>) {
        // The values are widened to int64_t in a local table, so one function that is no template
        // serves enumerations of different types.
        constexpr auto& values = EnumNames<T>::values;
        std::pair<const char*, int64_t> names[std::size(values)];
        for (size_t i = 0; i < std::size(values); ++i)
          names[i] = {values[i].first, static_cast<int64_t>(values[i].second)};
        if (!fields_detail::ParseEnumTokens(text, names, std::size(values), number, error)) return false;
      } else if (!fields_detail::ParseEnumTokens(text, nullptr, 0, number, error)) {
        return false;
      }
      value = static_cast<T>(number);
      return true;
    } else {
      // The condition depends on T, so it fails only when this branch is instantiated for a type,
      // not when the header is read.
      static_assert(sizeof(T) == 0, "no text form for this field type: specialise FieldText<T>");
      return false;
    }
  }
};

// A 3-vector may leave out z ("12 0"), which then keeps its value.
template <int N, class V>
struct FieldTextVector {
  static bool Parse(std::string_view text, V& value, std::string& error) {
    // Two numbers suffice for N = 3; other sizes need all N. The parser writes through &value[0],
    // treating the components as an array.
    constexpr int least = N == 3 ? 2 : N;
    if constexpr (std::is_same_v<typename V::value_type, float>)
      return fields_detail::ParseFloats(text, &value[0], least, N, error);
    else
      return fields_detail::ParseInts(text, &value[0], least, N, error);
  }
};
template <>
struct FieldText<glm::vec2> : FieldTextVector<2, glm::vec2> {};
template <>
struct FieldText<glm::vec3> : FieldTextVector<3, glm::vec3> {};
template <>
struct FieldText<glm::vec4> : FieldTextVector<4, glm::vec4> {};
template <>
struct FieldText<glm::ivec2> : FieldTextVector<2, glm::ivec2> {};
template <>
struct FieldText<glm::ivec3> : FieldTextVector<3, glm::ivec3> {};

template <>
struct FieldText<Color> {
  static bool Parse(std::string_view text, Color& value, std::string& error);
};
template <>
struct FieldText<AnimationCurve> {
  static bool Parse(std::string_view text, AnimationCurve& value, std::string& error);
};
template <>
struct FieldText<Gradient> {
  static bool Parse(std::string_view text, Gradient& value, std::string& error);
};
template <>
struct FieldText<TextKey> {
  static bool Parse(std::string_view text, TextKey& value, std::string& error);
};

}  // namespace korvath
