#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// Marks where the block populator may place a monster, a chest or a scroll; remembers what it placed.
class MonsterSpawnPoint final : public Component {
 public:
  Ref<GameObject> Monster;
};

}  // namespace korvath
