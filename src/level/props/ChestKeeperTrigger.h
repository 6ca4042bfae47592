#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class MonsterBiter;

/// The spot where a chest keeper, lying in wait with its jaws open, snaps them shut: the first time the hero
/// gets there, and never again for the life of its block.
class ChestKeeperTrigger final : public Component {
 public:
  bool IsTriggered() const { return _isTriggered; }

  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;

  bool _isTriggered = false;
  Ref<MonsterBiter> _MonsterBiter;
};

}  // namespace korvath
