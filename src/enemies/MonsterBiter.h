#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class BoxCollider2D;
class PolygonCollider2D;

/// The chest that bites: a box on legs whose lid snaps on what stands in front of it. A keeper waits by a chest
/// with its jaws open and shuts them when the hero comes near.
class MonsterBiter final : public Component {
 public:
  /// The hero reached the keeper's chest: the jaws shut.
  void KeeperClose();
  /// The biter is killed: the jaws rest and none of its colliders meets anything any more.
  void Death();

  void Describe(Fields& fields) override;

 private:
  void Start() override;

  Ref<Animator> _animator;
  Ref<BoxCollider2D> _collider1;
  Ref<BoxCollider2D> _collider2;
  Ref<PolygonCollider2D> _deatTrigger;
  bool _isKeeper = false;
};

}  // namespace korvath
