/*
 * Maps class names to component types for lookup by content. Types fill it during static
 * initialisation, through KORVATH_COMPONENT.
 */
#include "platform/content/ComponentRegistry.h"

#include <map>

#include "platform/scene/Transform.h"

namespace korvath {
namespace {

std::map<std::string, const ComponentType*, std::less<>>& Types() {
  // Built on first use, so a registration from another source file finds it ready whatever the
  // initialisation order.
  static std::map<std::string, const ComponentType*, std::less<>> types;
  return types;
}

}  // namespace

bool ComponentRegistry::Add(std::string_view name, const ComponentType& type) {
  type.name = std::string(name);
  Types()[std::string(name)] = &type;
  return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto found = Types().find(name);
  // Transform is treated as unknown even if registered, so content cannot name it as a component.
  if (found == Types().end() || found->second == &ComponentTypeOf<Transform>()) return nullptr;
  return found->second;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, type] : Types()) names.push_back(name);
  return names;
}

}  // namespace korvath
