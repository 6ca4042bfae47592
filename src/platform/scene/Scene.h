#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/HookList.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Component;
class GameObject;
class Object;

/// The running scene: it owns every scene object made through `GameObject::Create`, `Instantiate` and the
/// content loader, keeps the root objects in order, and carries out the lifecycle: waking and enabling on
/// activation (parents before children), the start queue, the per-frame hook lists, and destruction at the
/// frame's end. The frame loop calls the `Run...` steps; game code goes through `GameObject` and `Component`.
class Scene {
 public:
  /// Takes ownership of a new object (not yet part of the running scene).
  static GameObject& Adopt(std::unique_ptr<GameObject> object);
  /// Makes a root object and its subtree part of the running scene and activates what is active.
  static void Place(GameObject& root);
  /// Places several roots: all of them are in the scene (and found by searches) before the first wakes, then
  /// they wake and enable in order.
  static void Place(const std::vector<GameObject*>& roots);
  /// Destroys an object now, running the hooks of what had woken (templates, tests, unloading).
  static void DestroyNow(GameObject& object) { DestroyObjectNow(object); }
  /// The running scene's root objects, in order.
  static const std::vector<GameObject*>& Roots() { return State()._roots; }
  /// Every object the scene owns, placed or not (templates included).
  static size_t ObjectCount() { return State()._owned.size(); }

  // Frame steps, in the order the frame loop calls them.
  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunFixedUpdates();
  /// Destructions that have come due (timed ones by game time), carried out now.
  static void CarryOutDestruction();

  /// Destroy() lands here; see GameObject.h.
  static void QueueDestroy(Object& object, float delay);
  /// Calls `visit` on every component of the running scene (inactive ones too), in hierarchy order.
  static void ForEachComponent(const std::function<void(Component&)>& visit);
  /// Destroys every object of the running scene now, or only those not marked persistent; hooks run.
  static void Unload(bool keepPersistent);

  // Lifecycle bookkeeping, for GameObject, Component and Transform.
  static void RefreshActivity(GameObject& object);
  static void RefreshEnabled(Component& component);
  static void AttachRoot(GameObject& object);
  static void MarkInScene(GameObject& object, bool inScene);
  static void DetachRoot(GameObject& object);
  static void Forget(Component& component);
  static void Forget(GameObject& object);

  static size_t UpdateCount() { return State()._update.Count(); }
  static size_t FixedUpdateCount() { return State()._fixedUpdate.Count(); }
  static size_t LateUpdateCount() { return State()._lateUpdate.Count(); }

 private:
  struct TimedDestroy {
    Ref<Object> target;
    double due = 0;
  };
  struct Data {
    std::vector<std::unique_ptr<GameObject>> _owned;
    std::vector<GameObject*> _roots;
    std::vector<Ref<Component>> _startQueue;
    HookList _update{HookList::kUpdate};
    HookList _fixedUpdate{HookList::kFixedUpdate};
    HookList _lateUpdate{HookList::kLateUpdate};
    std::vector<Ref<Object>> _destroyQueue;
    std::vector<Ref<Object>> _destroyingNow;  // swapped with the queue at the frame's end
    std::vector<TimedDestroy> _timedDestroy;
  };
  static Data& State();

  static void SettleActivity(GameObject& object);
  static void Enable(Component& component);
  static void Disable(Component& component);
  static void AddToLists(Component& component);
  static void RemoveFromLists(Component& component);
  static void DestroyObjectNow(GameObject& object);
  static void DestroyComponentNow(Component& component);
  static void Release(GameObject& object);
};

}  // namespace korvath
