#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BloodScript;
class GameObject;

/// The ring of pre-built bits of boulder that can be shot off from any point. The pieces of every pool object
/// share one list; a release hands out one more piece than asked, in turn round the ring (slot 0 stays parked:
/// the index moves before it is used).
class BoulderPartsPullScript final : public Component {
 public:
  static constexpr int kSize = 50;
  /// The template of one piece (a `BloodScript` with a body).
  Ref<GameObject> BoulderPart;

  /// Shoots `count` + 1 pieces off from `pos`; nothing when `count` is below 0 or no pool has started.
  static void BloodSpawn(int count, glm::vec3 pos);
  static const std::vector<Ref<BloodScript>>& Pieces() { return BoulderPartList; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;

  static inline std::vector<Ref<BloodScript>> BoulderPartList;
  static inline int _curBloodNum = 0;
};

}  // namespace korvath
