#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "enemies/BloodScript.h"
#include "enemies/pools/RingPool.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/support/Random.h"

namespace korvath {

/// The form shared by the rings of debris that scatter about the point they are released at (ashes, bubbles,
/// yellow cubes): `Self` gives the ring's size and the range of the scatter on each axis. The copies are
/// children of the pool's object; the list and the ring index are class-wide, so one pool of each kind lives
/// in the scene.
template <class Self>
class ScatteredDebrisPull : public Component {
 public:
  /// Activates `count` + 1 pieces in turn, each placed at `pos` plus a drawn scatter and shot off; nothing
  /// when `count` is below 0 or no pool has started.
  static void Spawn(int count, glm::vec3 pos) {
    ring_pool::Release(ObjectList, _curObjNum, count, [pos](BloodScript& piece) {
      piece.GetGameObject().SetActive(true);
      const glm::vec3 scatter(Random::Range(Self::kScatterLow, Self::kScatterHigh),
                              Random::Range(Self::kScatterLow, Self::kScatterHigh), 0);
      piece.GetTransform().SetPosition(pos + scatter);
      piece.Shot();
    });
  }
  static const std::vector<Ref<BloodScript>>& Pieces() { return ObjectList; }

  void Describe(Fields& fields) override { fields("Object", Object); }

 protected:
  void Start() override {
    ring_pool::Fill(ObjectList, *Object, static_cast<const Self&>(*this).PullSize(), GetTransform());
  }
  void OnDestroy() override {
    ObjectList.clear();
    _curObjNum = 0;
  }

  Ref<BloodScript> Object;
  static inline std::vector<Ref<BloodScript>> ObjectList;
  static inline int _curObjNum = 0;
};

}  // namespace korvath
