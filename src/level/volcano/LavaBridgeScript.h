#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class LavaBridgeBlockScript;

/// A row of basalt slabs over the lava that sink one after another, `BlocFallStep` apart, once the hero has
/// stepped on (and only while the round runs). Its block resets it on a revive and when it comes back.
class LavaBridgeScript final : public Component {
 public:
  bool IsFalling = false;
  bool IsFallingEnd = false;
  float BlocFallStep = 0.3f;
  std::vector<Ref<LavaBridgeBlockScript>> Blocks;

  /// Whole again; after a reset the first slab sinks in the first step after the hero steps on.
  void Reset();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  int _curBlockNum = 0;
  float _curBlocFallStep = 0;
};

}  // namespace korvath
