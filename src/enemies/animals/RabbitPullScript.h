#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// The ring of pre-built rabbits that a rabbit-helmet kill lets loose. One pool lives in the scene; its copies
/// are its children. A release hands out one more rabbit than asked, taking them in turn round the ring (slot 0
/// stays parked: the index moves before it is used).
class RabbitPullScript final : public Component {
 public:
  static constexpr int kSize = 50;

  /// Releases `count` + 1 rabbits at `pos`; nothing when `count` is below 0 or no pool has started.
  static void Spawn(int count, glm::vec3 pos);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;

  Ref<GameObject> Object;
  static inline std::vector<Ref<GameObject>> ObjectList;
  static inline int _curObjNum = 0;
};

}  // namespace korvath
