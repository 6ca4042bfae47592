#include "platform/scene/Component.h"

#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace korvath {

Component::Component() = default;

Component::~Component() { Scene::Forget(*this); }

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_gameObject) Scene::RefreshEnabled(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

bool Component::DestroyPending() const { return _destroyPending || (_gameObject && _gameObject->_destroyPending); }

void Component::Describe(Fields&) {}

bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }

// The base hooks mark the component as one that needs no per-frame call, and the scene drops it from the list.
void Component::Update() { _noHooks |= kNoUpdate; }
void Component::FixedUpdate() { _noHooks |= kNoFixedUpdate; }
void Component::LateUpdate() { _noHooks |= kNoLateUpdate; }

}  // namespace korvath
