#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BridgeBlockScript;

/// A rope bridge whose planks drop one after another once the hero has stepped on it, while the round runs. Its
/// block resets it on a revive and each time it comes back.
class BridgeScript final : public Component {
 public:
  /// Raised with the bridge when its last plank drops.
  static inline Event<BridgeScript&> Destroyed;

  bool IsFalling = false;
  bool IsFallingEnd = false;
  /// Seconds between two planks.
  float BlocFallStep = 0.2f;
  /// The planks, in the order they fall.
  std::vector<Ref<BridgeBlockScript>> Blocks;

  /// Every plank back in place and the bridge armed again; once entered, its first plank drops at once.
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
