#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
class TowerBlock;
class Transform;

/// The hero's tower at the start of every round: one floor per level of the spell tower, a roof on top where the
/// hero waits. It is built from floor templates when it wakes (and after a restore), and grows by one rising floor
/// when the tower screen builds a level. At level 0 the bare base stands with its own top.
class HeroTower final : public Component {
 public:
  /// Entry 0 is the roof, the others floor designs.
  std::vector<Ref<TowerBlock>> Blocks;
  /// For floor n (from 1) the index into `Blocks` of its design; entry 0 is unused.
  std::vector<int> TowerCode;
  std::vector<Ref<TowerBlock>> Tower;

  /// The tower at the start of the road, for the camera rig.
  static HeroTower* Current() { return _current.Get(); }
  /// Where the camera looks and the hero waits: the roof's connection, or the bare base's top.
  Transform* CameraTargetTransform() const;
  void BuildTower();
  void UpgradeTower();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  /// The design of floor `n`; a stored level beyond the authored codes repeats the last one.
  TowerBlock* FloorDesign(int n) const;
  void Retint();
  void PlaceHero() const;

  static inline Ref<HeroTower> _current;
  Ref<GameObject> _zeroLevelCameraPosition;
  Ref<TowerBlock> _towerPeak;
};

}  // namespace korvath
