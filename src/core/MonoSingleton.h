#pragma once
#include <string>
#include <typeinfo>

#include "platform/scene/ComponentType.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

/// The base of a scene manager that exists once. `Instance` finds it among the scene's active objects, or makes
/// an object named after the class with one; the first instance registered keeps the place and any other removes
/// its own component (at the frame's end, so its own wake-up work still runs). An instance that registers in its
/// own wake-up marks its root object to survive scene loads. The place is never cleared: a destroyed instance
/// reads as absent and the next read finds or makes another. Once registered, a read costs one liveness test and
/// allocates nothing.
template <class T>
class MonoSingleton : public Component {
 public:
  static T& Instance() {
    if (Object::IsLive(_instanceId)) return *_instance;
    const std::vector<T*> found = GameObject::FindObjectsOfType<T>();
    if (found.empty()) {
      GameObject& object = GameObject::Create(PlainTypeName(typeid(T)));
      Register(&object.AddComponent<T>());  // its wake-up has registered it already
      return *_instance;
    }
    for (T* candidate : found) {
      if (!Object::IsLive(_instanceId))
        Register(candidate);
      else if (candidate != _instance)
        Destroy(candidate);
    }
    return *_instance;
  }

 protected:
  MonoSingleton() = default;

  /// Registration; an override calls this first.
  void Awake() override {
    if (!Object::IsLive(_instanceId)) {
      Register(static_cast<T*>(this));
      GetRootTransform(GetTransform()).GetGameObject().MarkPersistent();
    } else if (_instance != this) {
      Destroy(this);
    }
  }
  /// Nothing to release here; an override calls this first.
  void OnDestroy() override {}

 private:
  static void Register(T* instance) {
    _instance = instance;
    _instanceId = static_cast<const Object*>(instance)->Id();
  }
  static Transform& GetRootTransform(Transform& targetTransform) {
    return targetTransform.Parent() ? GetRootTransform(*targetTransform.Parent()) : targetTransform;
  }

  static inline T* _instance = nullptr;  // followed only while _instanceId is live
  static inline ObjectId _instanceId;
};

}  // namespace korvath
