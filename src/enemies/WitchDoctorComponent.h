#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Monster;

/// The witch doctor's staff: each time the doctor lands after its cool-down it raises a batch of skeletons beside
/// it, up to a limit of live summons (tested once before the batch).
class WitchDoctorComponent final : public Component {
 public:
  /// `count` 0 raises the authored batch size.
  void Summon(int count);
  size_t SpawnedCount() const { return _spawnedSkeletons.size(); }

  void Describe(Fields& fields) override;

 private:
  void Update() override;

  std::vector<Ref<Monster>> _skeletonsPrefs;
  int _maxSkeletons = 3;
  std::vector<Ref<Monster>> _spawnedSkeletons;
  int _spawnCount = 1;
  float _spawnCooldown = 3;
  float _spawnTimeout = 0;
};

}  // namespace korvath
