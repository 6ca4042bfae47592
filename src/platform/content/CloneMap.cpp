/*
 * Collects pairs, sorts them once, then looks originals up by binary search. Seal must run after
 * the last Add and before the first Map.
 */
#include "platform/content/CloneMap.h"

#include <algorithm>

namespace korvath {

void CloneMap::Seal() {
  std::sort(_pairs.begin(), _pairs.end(), [](const auto& a, const auto& b) { return a.first.index < b.first.index; });
}

Object* CloneMap::Map(Object* original) const {
  if (!original) return nullptr;
  const ObjectId id = original->Id();
  auto at = std::lower_bound(_pairs.begin(), _pairs.end(), id.index,
                             [](const auto& pair, uint32_t index) { return pair.first.index < index; });
  // The search compares only the index; the full id must match too.
  return at != _pairs.end() && at->first == id ? at->second : original;
}

}  // namespace korvath
