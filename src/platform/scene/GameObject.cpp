/*
 * Builds and tears down scene objects, attaches their components and searches the object tree. An
 * object owns its components, with the transform always first, while the scene owns the objects
 * that Create makes and is told of each change in activity. The searches share one depth-first
 * walk: ForEachInScene runs VisitTree from every root, and Find and FindWithTag filter what it
 * yields.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/content/Messages.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"

namespace korvath {

GameObject::GameObject(std::string name) {
  SetName(std::move(name));
  // The transform is built by hand because AddComponent refuses that type, so its type and owner
  // must be filled in here. It goes in at index 0, which the destructor relies on to release it
  // last.
  auto transform = std::make_unique<Transform>();
  transform->_type = &ComponentTypeOf<Transform>();
  transform->_gameObject = this;
  _transform = transform.get();
  _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
  Scene::Forget(*this);
  if (Transform* parent = _transform->_parent) {
    auto& siblings = parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), _transform), siblings.end());
  }
  // Children are not deleted here; clearing their parent keeps them from pointing at a freed
  // transform.
  for (Transform* child : _transform->_children) child->_parent = nullptr;
  _transform->_children.clear();
  while (_components.size() > 1) _components.pop_back();  // the transform goes last
  _components.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  GameObject& object = Scene::Adopt(std::make_unique<GameObject>(std::move(name)));
  Scene::Place(object);
  if (parent) object._transform->SetParent(parent, false);
  return object;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  Scene::RefreshActivity(*this);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("{}: layer {} is outside 0 to 31", _transform->Path(), layer);
    return;
  }
  if (_layer == layer) return;
  _layer = layer;
  // Raised after the field is written, so listeners read the new layer.
  LayerChanged.Invoke(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  added._gameObject = this;
  _components.push_back(std::move(component));
  // Hooks may run from here, so the owner and the type must already be set; both AddComponent
  // overloads set the type before calling Attach.
  if (_activeInHierarchy) Scene::RefreshEnabled(added);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component, const ComponentType& type) {
  Component& added = *component;
  added._type = &type;
  Attach(std::move(component));
  return added;
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg, bool required) {
  // This comes before the `required` check, so an inactive object in the scene logs no error
  // either. Objects outside the scene pass through.
  if (_inScene && !_activeInHierarchy) return;  // an inactive object hears nothing
  bool handled = false;
  // A handler may add components and reallocate the vector, so the loop goes by index; components
  // added meanwhile are reached too.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (!component._destroyPending && Messages::Send(component, method, arg)) handled = true;
  }
  if (!handled && required) Log::Error("{}: no component takes the message {}", _transform->Path(), method);
}

void GameObject::VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
  struct Walker {
    bool includeInactive;
    const std::function<bool(const GameObject&)>& visit;
    bool Walk(const GameObject& object) const {
      // Returning true skips only this subtree and lets the walk go on to the siblings; false from
      // `visit` ends the whole walk.
      if (!includeInactive && !object._activeInHierarchy) return true;
      if (!visit(object)) return false;
      for (size_t i = 0; i < object._transform->_children.size(); ++i)
        if (!Walk(object._transform->_children[i]->GetGameObject())) return false;
      return true;
    }
  };
  Walker{includeInactive, visit}.Walk(*this);
}

void GameObject::ForEachInScene(bool includeInactive, const std::function<void(GameObject&)>& visit) {
  const auto& roots = Scene::Roots();
  for (size_t i = 0; i < roots.size(); ++i)
    roots[i]->VisitTree(includeInactive, [&](const GameObject& object) {
      visit(const_cast<GameObject&>(object));
      return true;
    });
}

// Splits off the first name and lets Transform::Find follow the rest: "/A/B" becomes root-only,
// "A" and "B". If one "A" has no active match below it, later objects named "A" are tried. The
// walk cannot stop early, so `found` makes the remaining visits do nothing.
GameObject* GameObject::Find(std::string_view name) {
  const bool rootOnly = name.starts_with('/');
  if (rootOnly) name.remove_prefix(1);
  const size_t slash = name.find('/');
  const std::string_view first = name.substr(0, slash);
  GameObject* found = nullptr;
  ForEachInScene(false, [&](GameObject& object) {
    if (found || object.Name() != first || (rootOnly && object._transform->Parent())) return;
    if (slash == std::string_view::npos) {
      found = &object;
    } else if (Transform* below = object._transform->Find(name.substr(slash + 1));
               below && below->GetGameObject().ActiveInHierarchy()) {
      found = &below->GetGameObject();
    }
  });
  return found;
}

std::vector<GameObject*> GameObject::FindWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  ForEachInScene(false, [&](GameObject& object) {
    if (object._tag == tag) found.push_back(&object);
  });
  return found;
}

void Destroy(Object& object, float delay) { Scene::QueueDestroy(object, delay); }

void Destroy(Object* object, float delay) {
  if (Object::IsAlive(object)) Scene::QueueDestroy(*object, delay);
}

}  // namespace korvath
