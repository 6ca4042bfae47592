#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class LevelBlock;

/// The first trigger of a rescue block: the hero entering it rescues the follower of the round's phase and walks
/// on by himself to the captive. It acts once, then switches its object off.
class PrincessTriggerScript final : public Component {
 public:
  Ref<korvath::LevelBlock> LevelBlock;
  bool IsTriggered() const { return _isTriggered; }

  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;

  bool _isTriggered = false;
};

}  // namespace korvath
