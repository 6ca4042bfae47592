#pragma once
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "platform/support/Color.h"

namespace korvath {

/// A renderer's own drawing properties, by name: colours, numbers and vectors that the renderer reads each time
/// it draws ("_BaseColor", "_GradientOffset", ...). Every renderer has an instance of its own, so writing one
/// changes that renderer alone. Names are resolved to ids once (`PropertyId`); a property never written reads as
/// its default.
class Material {
 public:
  /// The id of a property name, the same for every material.
  static int PropertyId(std::string_view name);

  void SetColor(int id, const Color& color) { Set(id, {color.r, color.g, color.b, color.a}); }
  Color GetColor(int id, const Color& fallback = Color::White()) const;
  void SetFloat(int id, float value) { Set(id, {value, 0, 0, 0}); }
  float GetFloat(int id, float fallback = 0) const;
  void SetVector(int id, const glm::vec4& value) { Set(id, value); }
  glm::vec4 GetVector(int id, const glm::vec4& fallback = {0, 0, 0, 0}) const;
  bool HasProperty(int id) const { return Find(id) != nullptr; }

  void SetColor(std::string_view name, const Color& color) { SetColor(PropertyId(name), color); }
  Color GetColor(std::string_view name) const { return GetColor(PropertyId(name)); }
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyId(name), value); }
  float GetFloat(std::string_view name) const { return GetFloat(PropertyId(name)); }
  void SetVector(std::string_view name, const glm::vec4& value) { SetVector(PropertyId(name), value); }
  glm::vec4 GetVector(std::string_view name) const { return GetVector(PropertyId(name)); }

 private:
  struct Property {
    int id;
    glm::vec4 value;
  };
  void Set(int id, const glm::vec4& value);
  const Property* Find(int id) const;

  std::vector<Property> _properties;  // a handful: a list beats a map
};

}  // namespace korvath
