#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// Gold hanging over a block: the hero touching it knocks out one coin of its own and the gold is gone.
class FlGoldScript final : public Component {
 public:
  Ref<GameObject> Coin;

  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace korvath
