#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class LevelBlock;

/// Lays the next block as soon as the hero crosses it, before the block's checkpoint; with `_switchExitPoints`
/// it first moves the block's exit to its other one, so the road goes on from the way the hero took. It is never
/// put in a block with a revive point, whose revive lays the next block itself.
class BlockSetTrigger final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<LevelBlock> _block;
  bool _switchExitPoints = false;
};

}  // namespace korvath
