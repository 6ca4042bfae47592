#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// One floor of the hero's tower, or its roof: `Connection` is the point on top where the next piece sits.
class TowerBlock final : public Component {
 public:
  Ref<GameObject> Connection;

  void Destr();

  void Describe(Fields& fields) override;
};

}  // namespace korvath
