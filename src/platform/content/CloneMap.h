#pragma once
#include <utility>
#include <vector>

#include "platform/scene/Object.h"

namespace korvath {

/// Pairs each object of a copied tree (objects and components) with its copy.
class CloneMap {
 public:
  void Add(const Object& original, Object& copy) { _pairs.push_back({original.Id(), &copy}); }
  void Seal();
  /// The copy of `original` when it lies inside the copied tree; otherwise `original` itself.
  Object* Map(Object* original) const;

 private:
  std::vector<std::pair<ObjectId, Object*>> _pairs;
};

}  // namespace korvath
