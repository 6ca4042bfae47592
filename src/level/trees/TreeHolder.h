#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// Dresses a level block's tree anchors with pooled trees of the current kind each time the block is enabled,
/// and hands them back to the pool when it is disabled.
class TreeHolder final : public Component {
 public:
  std::vector<Ref<GameObject>> Trees;

  void Describe(Fields& fields) override;
  /// Dresses the anchors again when the kind has changed while the block stood enabled (a world's first block
  /// is laid before the world changes); the trees of the old kind are parked.
  void Redress();

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string _treeType;
};

}  // namespace korvath
