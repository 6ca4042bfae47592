#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class IceBrick;

/// A tower of ice bricks. When one brick breaks, its row and every row above it fall, brick after brick; a
/// broken tower no longer kills, and a tall one now and then slows the world for a moment as it falls.
class IceBuilding final : public Component {
 public:
  /// Set once a brick of it has broken.
  bool Broken = false;

  void BrickDestroyed(IceBrick& brick);

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<IceBrick>> _bricks;
};

}  // namespace korvath
