#pragma once
#include <cstddef>
#include <string>
#include <typeinfo>

namespace korvath {

class Component;

/// What the scene knows of a component's concrete type: how to make another one (cloning needs it), how large
/// it is (cloning maps a field of the original to the same place in the copy) and a name for log lines.
struct ComponentType {
  const std::type_info* info = nullptr;
  Component* (*create)() = nullptr;
  size_t size = 0;
  /// The registered content name, or the compiler's name until the type is registered.
  mutable std::string name;
};

/// Demangles a compiler type name ("korvath::Geyser" becomes "Geyser").
std::string PlainTypeName(const std::type_info& info);

template <class T>
const ComponentType& ComponentTypeOf() {
  static const ComponentType type{&typeid(T), []() -> Component* { return new T(); }, sizeof(T),
                                  PlainTypeName(typeid(T))};
  return type;
}

}  // namespace korvath
