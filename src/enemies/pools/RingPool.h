#pragma once
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace korvath::ring_pool {

/// Makes `size` copies of `original`, each at the original's own position, as children of `holder`, appended
/// to `ring`. A copy keeps the original's active state.
template <class T>
void Fill(std::vector<Ref<T>>& ring, const T& original, int size, Transform& holder) {
  for (int i = 0; i < size; ++i) {
    T& copy = Instantiate(original, original.GetTransform().Position());
    copy.GetTransform().SetParent(&holder, true);
    ring.emplace_back(&copy);
  }
}

/// Hands out `count` + 1 copies in turn round the ring, nothing when `count` is below 0. The index moves before
/// it is used and goes back to 0 after the last slot, so slot 0 is never handed out.
template <class T, class HandOut>
void Release(const std::vector<Ref<T>>& ring, int& index, int count, const HandOut& handOut) {
  if (count < 0 || ring.empty()) return;
  const int last = static_cast<int>(ring.size()) - 1;
  for (int i = 0; i <= count; ++i) {
    ++index;
    if (index > last) index = 0;
    if (T* copy = ring[static_cast<size_t>(index)].Get()) handOut(*copy);
    if (index == last) index = 0;
  }
}

}  // namespace korvath::ring_pool
