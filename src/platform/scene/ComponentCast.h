#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "platform/scene/Component.h"

namespace korvath {

/// `dynamic_cast<T*>(component)`, remembered for each concrete type. A cast that fails compares type names at
/// every step up the class tree, and the scene asks the same few questions of the same few types thousands of
/// times a frame; the answer for one concrete type, and where T lies in it, never changes. Like the scene itself,
/// for the game's thread alone.
template <class T>
T* ComponentCast(Component* component) {
  if (!component) return nullptr;
  struct Answer {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;  // of the T inside, or kNot
  };
  constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
  static std::array<Answer, 32> answers;
  const std::type_info* type = &typeid(*component);
  Answer& answer = answers[(reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 59];
  char* const at = reinterpret_cast<char*>(component);
  if (answer.type != type) {
    T* cast = dynamic_cast<T*>(component);
    answer = {type, cast ? reinterpret_cast<char*>(cast) - at : kNot};
    return cast;
  }
  return answer.offset == kNot ? nullptr : reinterpret_cast<T*>(at + answer.offset);
}

}  // namespace korvath
