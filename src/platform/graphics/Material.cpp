/*
 * Turns property names into ids shared by every material and keeps each written value as a vec4 in
 * a short list. Set overwrites or appends, so an id occurs at most once in it, and the getters go
 * through Find, whose null makes them return their fallback.
 */
#include "platform/graphics/Material.h"

#include <string>
#include <unordered_map>

namespace korvath {

int Material::PropertyId(std::string_view name) {
  static std::unordered_map<std::string, int> ids;
  // The size is read before the insertion, so the first name gets 1, the second 2, and 0 is never
  // given out.
  auto [at, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
  return at->second;
}

void Material::Set(int id, const glm::vec4& value) {
  for (Property& property : _properties) {
    if (property.id != id) continue;
    property.value = value;
    return;
  }
  _properties.push_back({id, value});
}

// The pointer goes into the vector, so it holds only until the next Set that appends.
const Material::Property* Material::Find(int id) const {
  for (const Property& property : _properties)
    if (property.id == id) return &property;
  return nullptr;
}

Color Material::GetColor(int id, const Color& fallback) const {
  const Property* property = Find(id);
  return property ? Color(property->value.x, property->value.y, property->value.z, property->value.w) : fallback;
}

float Material::GetFloat(int id, float fallback) const {
  const Property* property = Find(id);
  return property ? property->value.x : fallback;
}

glm::vec4 Material::GetVector(int id, const glm::vec4& fallback) const {
  const Property* property = Find(id);
  return property ? property->value : fallback;
}

}  // namespace korvath
