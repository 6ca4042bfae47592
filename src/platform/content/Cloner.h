#pragma once
#include <utility>
#include <vector>

namespace korvath {

class CloneMap;
class Component;
class GameObject;

/// Copies object trees for `Instantiate` and for templates built on other templates (`from`).
class Cloner {
 public:
  /// A copy of `original` and its subtree, owned by the scene but not placed in it, so nothing has woken.
  /// Described fields are copied; references into the copied tree point into the copy.
  static GameObject& Copy(const GameObject& original);

 private:
  using Pairs = std::vector<std::pair<const Component*, Component*>>;
  static GameObject& CopyTree(const GameObject& original, GameObject* parent, CloneMap& map, Pairs& pairs);
};

}  // namespace korvath
