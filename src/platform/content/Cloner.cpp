/*
 * Duplicates an object tree in two passes: CopyTree builds the objects and components and records
 * the pairs, then Copy fills in the described fields. The split matters because a field may refer
 * to an object anywhere in the tree, which needs its copy in the map first. Instantiate then sets
 * the position, places the copy in the scene and attaches it to a parent.
 */
#include "platform/content/Cloner.h"

#include "platform/content/CloneFields.h"
#include "platform/content/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace korvath {

GameObject& Cloner::Copy(const GameObject& original) {
  CloneMap map;
  Pairs pairs;
  GameObject& copy = CopyTree(original, nullptr, map, pairs);
  map.Seal();
  for (const auto& [from, to] : pairs) {
    CloneFields fields(from, to, from->Type().size, map);
    to->Describe(fields);
    // The fields were written directly rather than through the transform's setters, so it is
    // touched afterwards.
    if (to == to->_gameObject->_transform) to->_gameObject->_transform->Touch();
  }
  return copy;
}

GameObject& Cloner::CopyTree(const GameObject& original, GameObject* parent, CloneMap& map, Pairs& pairs) {
  GameObject& copy = Scene::Adopt(std::make_unique<GameObject>(original.Name()));
  copy._tag = original._tag;
  copy._layer = original._layer;
  copy._activeSelf = original._activeSelf;
  map.Add(original, copy);
  map.Add(*original._transform, *copy._transform);
  pairs.emplace_back(original._transform, copy._transform);
  // Index 0 is skipped because the new object already has its transform, paired above.
  for (size_t i = 1; i < original._components.size(); ++i) {
    const Component& from = *original._components[i];
    std::unique_ptr<Component> made(from._type->create());
    made->_enabled = from._enabled;
    Component& to = copy.AddComponent(std::move(made), *from._type);
    map.Add(from, to);
    pairs.emplace_back(&from, &to);
  }
  if (parent) {
    copy._transform->_parent = parent->_transform;
    parent->_transform->_children.push_back(copy._transform);
  }
  for (const Transform* child : original._transform->_children) CopyTree(child->GetGameObject(), &copy, map, pairs);
  return copy;
}

GameObject& Instantiate(const GameObject& original, std::optional<glm::vec3> position, Transform* parent,
                        bool worldPositionStays) {
  GameObject& copy = Cloner::Copy(original);
  Transform& transform = copy.GetTransform();
  if (position) {
    transform.SetLocalPosition(*position);
  } else if (original.GetTransform().Parent() && worldPositionStays) {
    // The copy has no parent yet, so the original's world values become its local ones: local x 1
    // under an unrotated, unscaled parent at x 10 gives 11.
    transform.SetLocalPosition(original.GetTransform().Position());
    transform.SetLocalRotation(original.GetTransform().Rotation());
    transform.SetLocalScale(original.GetTransform().LossyScale());
  } else {
    transform.SetLocalPosition(transform.LocalPosition());  // a new version for what follows it
  }
  Scene::Place(copy);
  if (parent) transform.SetParent(parent, worldPositionStays);
  return copy;
}

}  // namespace korvath
