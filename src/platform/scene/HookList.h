#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvath {

class Component;

/// The components that receive one per-frame hook (update, fixed update or late update), in the order they
/// were enabled. Each component remembers its place, so adding and removing cost O(1); a removal during a run
/// leaves a hole that is closed when the outermost run ends, and an addition during a run waits for the next.
class HookList {
 public:
  enum Slot { kUpdate = 0, kFixedUpdate = 1, kLateUpdate = 2 };
  explicit HookList(Slot slot) : _slot(slot) {}

  void Add(Component& component);
  void Remove(Component& component);
  bool Contains(const Component& component) const;
  size_t Count() const { return _entries.size() - _holes; }

  template <class F>
  void Run(F&& call) {
    if (_running == 0 && _holes) Compact();
    ++_running;
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i)
      if (Component* component = _entries[i]) call(*component);
    if (--_running == 0 && _holes) Compact();
  }

 private:
  void Compact();

  Slot _slot;
  std::vector<Component*> _entries;
  size_t _holes = 0;
  int _running = 0;
};

}  // namespace korvath
