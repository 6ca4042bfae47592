/*
 * Turns an object element into a GameObject, recursing through its child objects. Build picks the
 * starting point, a template copy or a new object, and Apply then lays the element's attributes,
 * components and children over it. The same Apply serves both cases, so overriding a template is
 * just applying more content to an existing object. Faults go to the context and building
 * continues, and references stay pending there for the caller to resolve.
 */
#include "platform/content/ObjectBuilder.h"

#include <algorithm>

#include "platform/content/Cloner.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Layers.h"
#include "platform/content/LoadFields.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/support/Numbers.h"

namespace korvath {
namespace {

bool Contains(const auto& list, const auto* item) { return std::find(list.begin(), list.end(), item) != list.end(); }

}  // namespace

// An unknown template is reported and replaced by a plain object, so the rest of the element is
// still read and its faults are found too.
GameObject& ObjectBuilder::Build(pugi::xml_node element, GameObject* parent) {
  GameObject* object = nullptr;
  if (const char* from = element.attribute("from").value(); *from) {
    if (GameObject* base = Templates::Find(from, _context.errors))
      object = &Cloner::Copy(*base);
    else
      _context.Error(*_context.file, element, fmt::format("unknown template '{}'", from));
  }
  if (!object) object = &Scene::Adopt(std::make_unique<GameObject>("GameObject"));
  if (parent) object->GetTransform().SetParent(&parent->GetTransform(), false);
  Apply(*object, element);
  return *object;
}

// The matched lists last for this one element. They let each existing component or child be taken
// by one content element at most.
void ObjectBuilder::Apply(GameObject& object, pugi::xml_node element) {
  ApplyAttributes(object, element);
  std::vector<Component*> matchedComponents;
  std::vector<GameObject*> matchedChildren;
  for (pugi::xml_node child : Elements(element)) {
    if (std::string_view(child.name()) == "object")
      ApplyChild(object, child, matchedChildren);
    else
      ApplyComponent(object, child, matchedComponents);
  }
}

void ObjectBuilder::ApplyAttributes(GameObject& object, pugi::xml_node element) {
  if (pugi::xml_attribute name = element.attribute("name")) object.SetName(name.value());
  if (pugi::xml_attribute active = element.attribute("active")) object.SetActive(active.as_bool(true));
  if (pugi::xml_attribute tag = element.attribute("tag")) object.SetTag(tag.value());
  if (pugi::xml_attribute layer = element.attribute("layer")) {
    int64_t number = -1;
    // A number is tried first, so "10" means layer 10 even if some layer is named "10". Other text
    // is looked up by name, where -1 means not found and fails the range check below.
    if (!Numbers::ParseInt(layer.value(), number)) number = Layers::Find(layer.value());
    if (number < 0 || number > 31)
      _context.Error(*_context.file, element, fmt::format("unknown layer '{}'", layer.value()));
    else
      object.SetLayer(static_cast<int>(number));
  }
  // The transform's fields are attributes of the object element itself. Its child elements are
  // components and objects, which Apply handles, so Finish must not report them.
  LoadFields fields(element, _context, &object, "object", LoadFields::kAttributesOnly);
  for (const char* own : {"name", "from", "active", "tag", "layer"}) fields.Reserve(own);
  object.GetTransform().Describe(fields);
  fields.Finish();
  // The loader writes fields through their addresses; assigning the position to itself passes the
  // change through a setter.
  object.GetTransform().SetLocalPosition(object.GetTransform().LocalPosition());  // a new version
}

void ObjectBuilder::ApplyComponent(GameObject& object, pugi::xml_node element, std::vector<Component*>& matched) {
  const ComponentType* type = ComponentRegistry::Find(element.name());
  if (!type) {
    _context.Error(*_context.file, element, fmt::format("unknown component '{}'", element.name()));
    return;
  }
  Component* component = nullptr;
  // With one component of a type in the copy and two elements of that type, the first element
  // changes the existing one and the second adds another.
  for (const auto& existing : object.Components())
    if (&existing->Type() == type && !Contains(matched, existing.get())) {
      component = existing.get();
      break;
    }
  if (!component) component = &object.AddComponent(std::unique_ptr<Component>(type->create()), *type);
  matched.push_back(component);
  if (pugi::xml_attribute enabled = element.attribute("enabled")) component->SetEnabled(enabled.as_bool(true));
  LoadFields fields(element, _context, &object, type->name);
  fields.Reserve("enabled");
  component->Describe(fields);
  fields.Finish();
  // Only recorded here, since the rules can be checked once the references are resolved.
  _context.loaded.push_back({Ref<Object>(component), _context.file, element.offset_debug(), type->name});
}

void ObjectBuilder::ApplyChild(GameObject& object, pugi::xml_node element, std::vector<GameObject*>& matched) {
  const std::string_view name = element.attribute("name").value();
  // An element with a template of its own, or without a name, makes a new child even if a similar
  // one exists.
  if (!element.attribute("from") && !name.empty()) {
    Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
      GameObject& child = transform.Child(i).GetGameObject();
      if (child.Name() == name && !Contains(matched, &child)) {
        matched.push_back(&child);
        Apply(child, element);
        return;
      }
    }
  }
  // Marking the new child as matched keeps a later sibling element of the same name from changing
  // it; it gets its own object.
  matched.push_back(&Build(element, &object));
}

}  // namespace korvath
