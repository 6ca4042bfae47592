#pragma once
#include <pugixml.hpp>

#include <vector>

namespace korvath {

class Component;
class GameObject;
struct LoadContext;

/// Builds scene objects from `<object>` elements: the attributes name, from, active, tag, layer, position,
/// rotation and scale; one child element per component, named after its type, with its fields; and child
/// `<object>` elements. With `from` the object starts as a copy of that template, and what the element says
/// overrides it: a component of a type the copy has already is changed in place, a child object with the name
/// of one of the copy's children changes that child. Objects are built outside the scene; nothing wakes.
class ObjectBuilder {
 public:
  explicit ObjectBuilder(LoadContext& context) : _context(context) {}

  GameObject& Build(pugi::xml_node element, GameObject* parent);

 private:
  void Apply(GameObject& object, pugi::xml_node element);
  void ApplyAttributes(GameObject& object, pugi::xml_node element);
  void ApplyComponent(GameObject& object, pugi::xml_node element, std::vector<Component*>& matched);
  void ApplyChild(GameObject& object, pugi::xml_node element, std::vector<GameObject*>& matched);

  LoadContext& _context;
};

}  // namespace korvath
