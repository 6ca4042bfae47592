#pragma once
#include "level/downhill/DestroyableIce.h"
#include "platform/scene/Ref.h"

namespace korvath {

class IceBuilding;
class MountainOrk;

/// One brick of an ice tower. A hero who dashes into its front breaks it and, with it, its row and every row
/// above; one who slides into an intact tower too fast dies against it. A mountain orc that slides into it dies.
class IceBrick final : public DestroyableIce {
 public:
  /// Breaks the brick loose: it falls with a push and a spin, and bursts into cubes `index` blow offsets later.
  void Blow(int index);

  void Describe(Fields& fields) override;

 private:
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void Contact(const Collision2D& collision);
  void Burst(int index);

  Ref<IceBuilding> _building;
  float _blowOffset = 0.03f;
  Ref<MountainOrk> _ork;
};

}  // namespace korvath
