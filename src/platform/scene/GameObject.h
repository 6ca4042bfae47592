#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Event.h"
#include "platform/scene/MessageArg.h"
#include "platform/scene/Transform.h"

namespace korvath {

/// A scene object: a name, a tag, a physics layer, an activity flag, a transform and its components.
///
/// Objects live in the scene, or outside it as templates and clones of templates that have not been placed yet;
/// every method works on inactive, never-woken objects and on templates. Components are found by their type or
/// any base type, in the order they were added.
class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  /// A new, active object in the scene (under `parent` when given).
  static GameObject& Create(std::string name, Transform* parent = nullptr);

  Transform& GetTransform() const { return *_transform; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  /// Activates or deactivates. The first activation wakes the components; each change fires the enable or
  /// disable hooks of this object and its descendants at once, parents before children.
  void SetActive(bool active);

  int Layer() const { return _layer; }
  void SetLayer(int layer);
  /// Raised after every change of an object's layer (physics refilters its shapes).
  static inline Event<GameObject&> LayerChanged;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }

  /// Adds a component; on an active object in the scene it wakes and enables inside this call.
  template <class T>
  T& AddComponent() {
    static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
    auto component = std::make_unique<T>();
    T& added = *component;
    component->_type = &ComponentTypeOf<T>();
    Attach(std::move(component));
    return added;
  }
  /// Adds a component made elsewhere (the content loader and cloning); lifecycle as AddComponent.
  Component& AddComponent(std::unique_ptr<Component> component, const ComponentType& type);

  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components)
      if (auto* found = ComponentCast<T>(component.get()); found && !component->_destroyPending) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components)
      if (auto* typed = ComponentCast<T>(component.get())) found.push_back(typed);
    return found;
  }
  /// This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject& object) {
      found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitTree(includeInactive, [&](const GameObject& object) {
      for (T* typed : object.GetComponents<T>()) found.push_back(typed);
      return true;
    });
    return found;
  }
  /// This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* at = _transform; at; at = at->Parent())
      if (T* found = at->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// Calls the method of that name on every component that declares it (see `Fields::Message`), disabled ones
  /// too; an inactive object in the scene hears nothing. Unknown names are ignored unless `required`, which
  /// logs an error.
  void SendMessage(std::string_view method, const MessageArg& arg = {}, bool required = false);

  /// Whether this object is part of the running scene (templates and unplaced clones are not).
  bool InScene() const { return _inScene; }
  /// Whether Destroy has been called on it (carried out at the frame's end).
  bool DestroyPending() const { return _destroyPending; }
  /// The object survives a change of scene.
  void MarkPersistent() { _persistent = true; }
  bool Persistent() const { return _persistent; }

  // Searches over the running scene.
  /// The first active object with that name ("A/B" follows the hierarchy, "/A" is a root), or null.
  static GameObject* Find(std::string_view name);
  static std::vector<GameObject*> FindWithTag(std::string_view tag);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    ForEachInScene(includeInactive, [&](GameObject& object) {
      for (T* typed : object.GetComponents<T>())
        if (includeInactive || static_cast<Component*>(typed)->IsActiveAndEnabled()) found.push_back(typed);
    });
    return found;
  }
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    auto found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
  }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  friend class Cloner;

  void Attach(std::unique_ptr<Component> component);
  void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
  static void ForEachInScene(bool includeInactive, const std::function<void(GameObject&)>& visit);

  Transform* _transform = nullptr;  // owned by _components[0]
  std::vector<std::unique_ptr<Component>> _components;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;  // kept by the scene: in the scene, active, and so are all ancestors
  bool _inScene = false;
  bool _persistent = false;
  bool _destroyPending = false;
  bool _dying = false;       // its destruction is being carried out: nothing wakes or enables it again
  int64_t _storeIndex = -1;  // place among the scene's owned objects, or -1 when owned elsewhere
};

/// Activates or deactivates the object a reference holds; an empty or dead reference is left alone.
inline void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

/// A copy of `original` (a template or a live object) with its whole subtree; references inside the copied tree
/// are remapped to the copy. The copy keeps the original's name. Placed in the scene, it wakes and enables inside
/// this call with the position applied and before the parent is set.
GameObject& Instantiate(const GameObject& original, std::optional<glm::vec3> position = std::nullopt,
                        Transform* parent = nullptr, bool worldPositionStays = true);
template <class T>
T& Instantiate(const T& originalComponent, std::optional<glm::vec3> position = std::nullopt,
               Transform* parent = nullptr, bool worldPositionStays = true) {
  const GameObject& source = originalComponent.GetGameObject();
  GameObject& copy = Instantiate(source, position, parent, worldPositionStays);
  // The copy's components stand in the same order as the original's.
  const auto& components = source.Components();
  for (size_t i = 0; i < components.size(); ++i)
    if (components[i].get() == &originalComponent) return static_cast<T&>(*copy.Components()[i]);
  throw DeadReference("component not on its own object");
}

/// Destroys an object (with its subtree) or one component at the end of this frame, or after `delay` seconds of
/// game time. Destroying twice is harmless.
void Destroy(Object& object, float delay = 0);
void Destroy(Object* object, float delay = 0);

}  // namespace korvath
