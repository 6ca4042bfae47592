/*
 * Implements what components share: the enabled flag, delayed calls by method name and the opt-out
 * from per-frame hooks. Invoke starts a routine and keeps its handle in one static list used by
 * all components, which CancelInvoke and IsInvoking search by owner id and name. Finished and
 * cancelled entries stay listed until the next accepted Invoke sweeps them out, so a listed entry
 * is not proof of a pending call.
 */
#include "platform/scene/Component.h"

#include <algorithm>
#include <string>

#include "platform/content/Fields.h"
#include "platform/content/Messages.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routines.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

// Calls made by Invoke that still wait, so that they can be cancelled by name.
struct Invocation {
  ObjectId owner;
  std::string method;
  RoutineHandle handle;
};

std::vector<Invocation>& Invocations() {
  static std::vector<Invocation> invocations;
  return invocations;
}

}  // namespace

Component::Component() = default;

Component::~Component() { Scene::Forget(*this); }

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Before the component has an object, only the flag changes.
  if (_gameObject) Scene::RefreshEnabled(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

bool Component::DestroyPending() const { return _destroyPending || (_gameObject && _gameObject->_destroyPending); }

void Component::Describe(Fields&) {}

void Component::Invoke(std::string_view method, float delay) {
  // Checked now, so a wrong name is logged at the call and not after the delay.
  if (!Messages::Accepts(*this, method)) {
    Log::Error("{} ({}): no method {} to invoke", GetTransform().Path(), Type().name, method);
    return;
  }
  auto& invocations = Invocations();
  std::erase_if(invocations, [](const Invocation& entry) { return !entry.handle.Running(); });
  Ref<Component> self(this);
  // The routine holds a Ref and resolves it when the delay ends; if the component is gone by then,
  // nothing is sent.
  RoutineHandle handle = Routines::Start(*this, Wait::Seconds(delay), [self, name = std::string(method)] {
    if (Component* component = self.Get()) Messages::Send(*component, name, {});
  });
  // With a delay of 0 or less the call has already been made, so there is nothing left to cancel
  // and no entry is added.
  if (handle.Running()) invocations.push_back({Id(), std::string(method), handle});
}

void Component::CancelInvoke(std::string_view method) {
  // Entries are stopped but not erased, as erasing would invalidate this loop.
  for (Invocation& entry : Invocations())
    if (entry.owner == Id() && (method.empty() || entry.method == method)) entry.handle.Stop();
}

bool Component::IsInvoking(std::string_view method) const {
  const auto& invocations = Invocations();
  return std::any_of(invocations.begin(), invocations.end(), [&](const Invocation& entry) {
    return entry.owner == Id() && entry.method == method && entry.handle.Running();
  });
}

bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }

// The base hooks mark the component as one that needs no per-frame call, and the scene drops it from the list.
void Component::Update() { _noHooks |= kNoUpdate; }
// Running the base hook is what sets the bit, so an override that calls it would opt itself out as
// well. A component that overrides only Update ends up with 2 | 4 = 6.
void Component::FixedUpdate() { _noHooks |= kNoFixedUpdate; }
void Component::LateUpdate() { _noHooks |= kNoLateUpdate; }

}  // namespace korvath
