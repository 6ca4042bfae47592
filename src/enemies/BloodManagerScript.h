#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

/// The entry for hit bursts, and the two pools that the pool creator registers (rabbits for the rabbits death
/// effect, boulder parts for the level's boulders).
class BloodManagerScript final : public Component {
 public:
  /// The hit burst at `pos`; its look follows the hero's helmet.
  static void BloodSpawn(int count, glm::vec3 pos);

  static inline Ref<GameObject> RabbitsPull;
  static inline Ref<GameObject> BoulderPull;
};

}  // namespace korvath
