#pragma once
#include <cstddef>
#include <vector>

namespace korvath {

/// The live members of a kind (renderers, cameras, animators) for the system that drives them. Each member keeps
/// its slot, so joining and leaving cost O(1); order is not kept. Members join in their constructor and leave in
/// their destructor, so a pointer here is always to a live object.
template <class T>
class Registry {
 public:
  void Add(T& member, int& slot) {
    slot = static_cast<int>(_members.size());
    _members.push_back({&member, &slot});
  }
  void Remove(int& slot) {
    if (slot < 0) return;
    Entry& vacated = _members[static_cast<size_t>(slot)];
    vacated = _members.back();
    *vacated.slot = slot;
    _members.pop_back();
    slot = -1;
  }
  size_t Size() const { return _members.size(); }
  T& operator[](size_t index) const { return *_members[index].member; }

 private:
  struct Entry {
    T* member;
    int* slot;
  };
  std::vector<Entry> _members;
};

}  // namespace korvath
