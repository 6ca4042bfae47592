#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BloodScript;

/// A ring of 50 blood cubes, shot off from the very point they are released at. The list and the ring index
/// are class-wide, so one pool lives in the scene; its copies are its children.
class BloodBlockPull final : public Component {
 public:
  static constexpr int kSize = 50;

  /// Places, activates and shoots `count` + 1 cubes in turn; nothing when `count` is below 0 or no pool has
  /// started.
  static void BloodSpawn(int count, glm::vec3 pos);
  static const std::vector<Ref<BloodScript>>& Pieces() { return BloodsCubeList; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;

  Ref<BloodScript> BloodCube;
  static inline std::vector<Ref<BloodScript>> BloodsCubeList;
  static inline int _curBloodNum = 0;
};

}  // namespace korvath
