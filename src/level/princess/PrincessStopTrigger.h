#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
class GirlScript;
class LevelBlock;

/// The second trigger of a rescue block, where the captive waits: the hero stops walking. The princess is saved
/// (and, after her first rescue, flies home); another follower's cage bursts open and the round runs on. It acts
/// once, on the hero only, then switches its object off.
class PrincessStopTrigger final : public Component {
 public:
  Ref<korvath::LevelBlock> LevelBlock;
  Ref<GirlScript> Princess;
  bool IsTriggered() const { return _isTriggered; }

  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;
  void FreeCaptive();

  bool _isTriggered = false;
  Ref<GameObject> _obj;
};

}  // namespace korvath
