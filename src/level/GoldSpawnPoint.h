#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// Marks where floating gold may hang over a block; remembers the gold placed on it.
class GoldSpawnPoint final : public Component {
 public:
  Ref<GameObject> FlGold;
};

}  // namespace korvath
