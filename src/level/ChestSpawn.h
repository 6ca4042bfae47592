#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// A chest place in a block: each time the block is laid it holds a padlocked chest when one is due, and the
/// coin chest otherwise. The next reset takes the chest away.
class ChestSpawn final : public Component {
 public:
  GameObject* Spawn() const { return _spawn.Get(); }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  Ref<GameObject> _spawn;
  Ref<GameObject> _coinsChestPrefab;
};

}  // namespace korvath
