#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Monster;

/// A line on the road that, crossed by the hero, sends its monster at him.
class CombatTrigger final : public Component {
 public:
  Ref<korvath::Monster> Monster;

  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace korvath
