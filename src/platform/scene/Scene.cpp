/*
 * Carries scene objects from adoption through waking, enabling, starting and per-frame hooks to
 * deletion. Placing a root first sets the activity flags of its subtree, then walks it from
 * parents to children, waking components and firing enable hooks. An enabled component waits in
 * the start queue and joins the hook lists only once it has started. Destruction, queued or
 * immediate, runs disable hooks, then destroy hooks, then deletes. Hooks may change the hierarchy
 * while a walk is under way, so the walks that run them go by index or over Ref copies, and state
 * flags are set before the hook they belong to.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/content/Assets.h"
#include "platform/scene/Application.h"
#include "platform/scene/ComponentHooks.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"

namespace korvath {

// Never destroyed: objects left at exit must not be torn down after the tables they deregister from.
Scene::Data& Scene::State() {
  static Data& data = *new Data;
  return data;
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
  Data& state = State();
  // The size before the push is the slot the object is about to fill. Release depends on this
  // index to take the object out without a search.
  object->_storeIndex = static_cast<int64_t>(state._owned.size());
  state._owned.push_back(std::move(object));
  return *state._owned.back();
}

void Scene::MarkInScene(GameObject& object, bool inScene) {
  object._inScene = inScene;
  for (Transform* child : object.GetTransform()._children) MarkInScene(child->GetGameObject(), inScene);
}

void Scene::Place(GameObject& root) { Place(std::vector<GameObject*>{&root}); }

void Scene::Place(const std::vector<GameObject*>& roots) {
  if (Application::IsQuitting()) return;  // what is made while quitting stays outside the scene and never wakes
  // This first pass runs no hooks: every root gets its scene mark, its place among the roots and
  // its activity flags before anything wakes, so the first Awake already sees the last root.
  for (GameObject* root : roots) {
    MarkInScene(*root, true);
    if (!root->GetTransform().Parent()) AttachRoot(*root);
    SettleActivity(*root);
  }
  // Held as Refs because a hook of an earlier root may destroy a later one, which is then skipped.
  std::vector<Ref<GameObject>> placed(roots.begin(), roots.end());
  for (const Ref<GameObject>& root : placed)
    if (GameObject* live = root.Get()) RefreshActivity(*live);
}

// Sets the activity flags of a subtree without running hooks, so that searches see it as authored.
void Scene::SettleActivity(GameObject& object) {
  const Transform* parent = object.GetTransform().Parent();
  // Reads the parent's flag, so a parent must be settled before its children; the recursion below
  // keeps that order.
  object._activeInHierarchy = object._inScene && object._activeSelf && !object._dying &&
                              (!parent || parent->GetGameObject()._activeInHierarchy);
  for (Transform* child : object.GetTransform()._children) SettleActivity(child->GetGameObject());
}

void Scene::AttachRoot(GameObject& object) {
  auto& roots = State()._roots;
  // Objects outside the scene are left out, and one already listed keeps its position instead of
  // being added twice.
  if (object._inScene && std::find(roots.begin(), roots.end(), &object) == roots.end()) roots.push_back(&object);
}

void Scene::DetachRoot(GameObject& object) {
  auto& roots = State()._roots;
  roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
}

// --- activity ---------------------------------------------------------------------------------------------------

void Scene::RefreshActivity(GameObject& object) {
  // Recomputes the flag from the object's own state and its parent's, then brings components and
  // children into line. Components come before children, so a parent's Awake and OnEnable run
  // before those of its subtree. Calling it again without a change fires nothing, because _awoken
  // and _enableFired remember what has already run.
  const Transform* parent = object.GetTransform().Parent();
  const bool active = object._inScene && object._activeSelf && !object._dying &&
                      (!parent || parent->GetGameObject()._activeInHierarchy);
  object._activeInHierarchy = active;
  // Indexed, with the size read afresh each time, since a hook may add components and move the
  // vector's storage.
  for (size_t i = 0; i < object._components.size(); ++i) {
    if (object._activeInHierarchy != active) return;  // a hook changed it; that call saw to the rest
    Component& component = *object._components[i];
    // Waking depends on the object alone: a disabled component on an active object still gets
    // Awake, but no OnEnable.
    if (active && !component._awoken) {
      component._awoken = true;
      ComponentHooks::Awake(component);
    }
    RefreshEnabled(component);
  }
  if (object._activeInHierarchy != active) return;
  const auto& children = object.GetTransform()._children;
  if (children.empty()) return;
  // Hooks may reparent or destroy children meanwhile, so walk a copy and skip those that left. The copies of
  // nested calls stand one above the other in one buffer, which stops allocating once it has grown.
  static std::vector<Ref<GameObject>> snapshots;
  // With three children the outer call holds entries 0 to 2; a nested call with two children
  // appends 3 and 4 and shrinks back to 3 before returning. Entries are reached by index because a
  // nested call may reallocate the buffer.
  const size_t base = snapshots.size();
  for (Transform* child : children) snapshots.emplace_back(&child->GetGameObject());
  const size_t end = snapshots.size();
  for (size_t i = base; i < end; ++i)
    if (GameObject* live = snapshots[i].Get(); live && live->GetTransform().Parent() == &object.GetTransform())
      RefreshActivity(*live);
  snapshots.resize(base);
}

void Scene::RefreshEnabled(Component& component) {
  // Compares what should hold with what was last announced through _enableFired, so OnEnable and
  // OnDisable alternate strictly.
  const bool want = component._enabled && component._gameObject->_activeInHierarchy;
  if (want && !component._awoken) {
    component._awoken = true;
    ComponentHooks::Awake(component);
    // Awake may have switched the component or its object off, which makes the value of want
    // stale; going on would enable it regardless.
    if (!(component._enabled && component._gameObject->_activeInHierarchy)) return;
  }
  if (want && !component._enableFired) Enable(component);
  if (!want && component._enableFired) Disable(component);
}

void Scene::Enable(Component& component) {
  // Set before the hook runs, so a refresh triggered from inside OnEnable does not enable a second
  // time.
  component._enableFired = true;
  // A component that has started goes straight back to the hook lists. One that has not must pass
  // through RunStarts first, and _startQueued keeps it to a single entry when it is disabled and
  // enabled again before then.
  if (component._started) {
    AddToLists(component);
  } else if (!component._startQueued) {
    component._startQueued = true;
    State()._startQueue.emplace_back(&component);
  }
  ComponentHooks::OnEnable(component);
}

void Scene::Disable(Component& component) {
  // The flag and the lists are dealt with before the hook. An entry in the start queue stays where
  // it is; RunStarts passes over it if the component is still disabled by then.
  component._enableFired = false;
  RemoveFromLists(component);
  ComponentHooks::OnDisable(component);
}

void Scene::AddToLists(Component& component) {
  Data& state = State();
  if (!(component._noHooks & Component::kNoUpdate)) state._update.Add(component);
  if (!(component._noHooks & Component::kNoFixedUpdate)) state._fixedUpdate.Add(component);
  if (!(component._noHooks & Component::kNoLateUpdate)) state._lateUpdate.Add(component);
}

void Scene::RemoveFromLists(Component& component) {
  Data& state = State();
  state._update.Remove(component);
  state._fixedUpdate.Remove(component);
  state._lateUpdate.Remove(component);
}

// --- frame steps ------------------------------------------------------------------------------------------------

void Scene::RunStarts() {
  auto& queue = State()._startQueue;
  // Starting may enable more components; they start in this same pass.
  for (size_t i = 0; i < queue.size(); ++i) {
    Component* component = queue[i].Get();
    if (!component) continue;
    // Cleared before the test below, so a component skipped here because it is disabled can be
    // queued afresh by its next Enable.
    component->_startQueued = false;
    if (!component->_enableFired || component->_started) continue;  // queued again when enabled again
    component->_started = true;
    ComponentHooks::Start(*component);
    if (Object::IsAlive(component) && component->_enableFired) AddToLists(*component);
  }
  queue.clear();
}

void Scene::RunUpdates() {
  State()._update.Run([](Component& component) {
    ComponentHooks::Update(component);
    // AddToLists admits only components without this bit, so finding it here means it was set
    // since then. The component leaves the list, and later enables keep it out.
    if (component._noHooks & Component::kNoUpdate) State()._update.Remove(component);
  });
}

void Scene::RunLateUpdates() {
  State()._lateUpdate.Run([](Component& component) {
    ComponentHooks::LateUpdate(component);
    if (component._noHooks & Component::kNoLateUpdate) State()._lateUpdate.Remove(component);
  });
}

void Scene::RunFixedUpdates() {
  State()._fixedUpdate.Run([](Component& component) {
    ComponentHooks::FixedUpdate(component);
    if (component._noHooks & Component::kNoFixedUpdate) State()._fixedUpdate.Remove(component);
  });
}

void Scene::ForEachComponent(const std::function<void(Component&)>& visit) {
  // Collected in full before the first visit, so the visitor may destroy or move components; those
  // destroyed meanwhile are skipped.
  std::vector<Ref<Component>> all;
  for (GameObject* root : State()._roots)
    for (Component* component : root->GetComponentsInChildren<Component>(true)) all.emplace_back(component);
  for (const Ref<Component>& component : all)
    if (Component* live = component.Get()) visit(*live);
}

// --- destruction ------------------------------------------------------------------------------------------------

void Scene::QueueDestroy(Object& object, float delay) {
  Data& state = State();
  if (delay > 0) {
    // Only the due time on the game clock is noted: a delay of 2 asked for at 10 s falls due at 12
    // s. The pending mark stays clear, so an undelayed request can still overtake this one.
    state._timedDestroy.push_back({Ref<Object>(&object), Time::Now() + delay});
    return;
  }
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    // A repeated request is dropped here while the first is still queued.
    if (gameObject->_destroyPending) return;
    gameObject->_destroyPending = true;
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    if (component->_destroyPending) return;
    if (component == &component->GetTransform()) {
      Log::Error("{}: a transform goes only with its object", component->GetTransform().Path());
      return;
    }
    component->_destroyPending = true;
  }
  state._destroyQueue.emplace_back(&object);
}

void Scene::CarryOutDestruction() {
  Data& state = State();
  if (!state._timedDestroy.empty()) {
    const double now = Time::Now();
    // Entries whose target has already died count as due too, so they are cleared out without
    // being queued.
    auto due = [&](const TimedDestroy& entry) { return !entry.target || entry.due <= now; };
    for (const TimedDestroy& entry : state._timedDestroy)
      if (entry.target && entry.due <= now) state._destroyQueue.push_back(entry.target);
    std::erase_if(state._timedDestroy, due);
  }
  // Hooks run here may destroy more; those wait in the queue for the next pass of this same loop.
  while (!state._destroyQueue.empty()) {
    // Swapping leaves the queue empty for requests made by hooks, so the vector being walked never
    // grows under the loop. A target listed twice resolves to null the second time, and all the
    // casts below then fail quietly.
    state._destroyingNow.swap(state._destroyQueue);
    for (const Ref<Object>& target : state._destroyingNow) {
      Object* object = target.Get();
      if (auto* gameObject = dynamic_cast<GameObject*>(object))
        DestroyObjectNow(*gameObject);
      else if (auto* component = dynamic_cast<Component*>(object))
        DestroyComponentNow(*component);
      else if (auto* asset = dynamic_cast<Asset*>(object); asset && !Assets::Unload(*asset))
        Log::Error("cannot destroy {}: it is not a loaded asset", asset->Name());
    }
    state._destroyingNow.clear();
  }
}

void Scene::DestroyComponentNow(Component& component) {
  // OnDisable comes before OnDestroy, and a component that never woke gets no OnDestroy.
  if (component._enableFired) Disable(component);
  if (component._awoken) ComponentHooks::OnDestroy(component);
  auto& components = component._gameObject->_components;
  // Searched for only after the hooks, which may have changed the component list.
  auto at = std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == &component; });
  if (at != components.end()) components.erase(at);
}

void Scene::DestroyObjectNow(GameObject& object) {
  // Works in passes over the whole subtree: everything is disabled before the first OnDestroy, and
  // nothing is deleted until the last one has run, so destroy hooks can still reach their
  // relatives.
  std::vector<Ref<GameObject>> subtree;
  object.VisitTree(true, [&](const GameObject& each) {
    subtree.emplace_back(const_cast<GameObject*>(&each));
    return true;
  });
  for (const Ref<GameObject>& each : subtree)
    if (GameObject* live = each.Get()) {
      // With _dying set, RefreshActivity computes inactive whatever a hook does, so the object
      // cannot be enabled again.
      live->_dying = true;
      live->_activeInHierarchy = false;
      for (size_t i = 0; i < live->_components.size(); ++i)
        if (live->_components[i]->_enableFired) Disable(*live->_components[i]);
    }
  for (const Ref<GameObject>& each : subtree)
    if (GameObject* live = each.Get())
      for (size_t i = 0; i < live->_components.size(); ++i)
        if (live->_components[i]->_awoken) ComponentHooks::OnDestroy(*live->_components[i]);
  // Relies on VisitTree visiting the object itself first.
  if (GameObject* root = subtree.front().Get()) Release(*root);
}

// Deletes an object and its subtree: children first, so each destructor finds its parent still there.
void Scene::Release(GameObject& object) {
  while (!object.GetTransform()._children.empty()) Release(object.GetTransform()._children.back()->GetGameObject());
  Data& state = State();
  if (object._storeIndex < 0) return;  // owned elsewhere; its owner deletes it
  const auto index = static_cast<size_t>(object._storeIndex);
  // Taken out of the table before deletion, so the destructor runs against a consistent one. The
  // last entry fills the gap: releasing index 1 of 5 moves entry 4 to 1 and updates its
  // _storeIndex.
  std::unique_ptr<GameObject> owned = std::move(state._owned[index]);
  if (index + 1 != state._owned.size()) {
    state._owned[index] = std::move(state._owned.back());
    state._owned[index]->_storeIndex = static_cast<int64_t>(index);
  }
  state._owned.pop_back();
  owned.reset();
}

void Scene::Unload(bool keepPersistent) {
  Data& state = State();
  // A copy, because each destruction removes its root from _roots. Persistence is read from the
  // root alone and decides for its whole subtree.
  std::vector<Ref<GameObject>> roots;
  for (GameObject* root : state._roots)
    if (!keepPersistent || !root->_persistent) roots.emplace_back(root);
  for (const Ref<GameObject>& root : roots)
    if (GameObject* live = root.Get()) DestroyObjectNow(*live);
}

// The start and destroy queues need no such removal, as their Refs turn null by themselves.
void Scene::Forget(Component& component) { RemoveFromLists(component); }

void Scene::Forget(GameObject& object) {
  // The root list holds raw pointers, so a root must leave it before it goes; an object with a
  // parent is not in it.
  if (object.GetTransform().Parent() == nullptr) DetachRoot(object);
}

}  // namespace korvath
