#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// A block's windmill point: it makes its mill at the first visit and keeps it, under the point, for the life of
/// the block.
class MillSpawnerScript final : public Component {
 public:
  Ref<GameObject> SpawnRef;
  Ref<GameObject> SpawnObject;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
};

}  // namespace korvath
