#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ComponentType.h"

namespace korvath {

/// The component types that content may name, by their class name. A type registers itself from its source
/// file with KORVATH_COMPONENT(Type); the build keeps every object file, so the registration always runs.
class ComponentRegistry {
 public:
  template <class T>
  static bool Add(std::string_view name) {
    return Add(name, ComponentTypeOf<T>());
  }
  static bool Add(std::string_view name, const ComponentType& type);
  /// The type of that name, or null.
  static const ComponentType* Find(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace korvath

/// Registers a component type for content, at namespace scope in its source file.
#define KORVATH_COMPONENT(Type) \
  [[maybe_unused]] static const bool korvathRegistered##Type = ::korvath::ComponentRegistry::Add<Type>(#Type)
