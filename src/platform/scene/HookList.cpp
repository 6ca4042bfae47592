/*
 * Keeps each component's stored index equal to its place in the list, with -1 meaning absent.
 */
#include "platform/scene/HookList.h"

#include "platform/scene/Component.h"

namespace korvath {

void HookList::Add(Component& component) {
  if (component._listIndex[_slot] >= 0) return;
  component._listIndex[_slot] = static_cast<int32_t>(_entries.size());
  _entries.push_back(&component);
}

void HookList::Remove(Component& component) {
  int32_t& index = component._listIndex[_slot];
  if (index < 0) return;
  // Nulling instead of erasing keeps other indices valid during a run.
  _entries[static_cast<size_t>(index)] = nullptr;
  index = -1;
  ++_holes;
}

bool HookList::Contains(const Component& component) const { return component._listIndex[_slot] >= 0; }

void HookList::Compact() {
  size_t kept = 0;
  for (Component* component : _entries) {
    if (!component) continue;
    // Survivors keep their order: in [A, null, C], C moves from index 2 to 1.
    component->_listIndex[_slot] = static_cast<int32_t>(kept);
    _entries[kept++] = component;
  }
  _entries.resize(kept);
  _holes = 0;
}

}  // namespace korvath
