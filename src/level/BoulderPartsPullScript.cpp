/*
 * Fills a shared static list with ready-made pieces and shoots some of them off from a given
 * point.
 */
#include "level/BoulderPartsPullScript.h"

#include "enemies/BloodScript.h"
#include "enemies/pools/RingPool.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(BoulderPartsPullScript);

void BoulderPartsPullScript::Describe(Fields& fields) { fields("BoulderPart", BoulderPart); }

void BoulderPartsPullScript::Start() {
  std::vector<Ref<GameObject>> made;
  ring_pool::Fill(made, *BoulderPart, kSize, GetTransform());
  // Appends rather than replaces, so two pools put 100 pieces into the one list.
  for (const Ref<GameObject>& piece : made) BoulderPartList.emplace_back(piece->GetComponent<BloodScript>());
}

void BoulderPartsPullScript::OnDestroy() {
  // List and index are static and outlive this object, so they are reset together.
  BoulderPartList.clear();
  _curBloodNum = 0;
}

void BoulderPartsPullScript::BloodSpawn(int count, glm::vec3 pos) {
  ring_pool::Release(BoulderPartList, _curBloodNum, count, [pos](BloodScript& piece) {
    piece.GetTransform().SetPosition(pos);
    piece.GetGameObject().SetActive(true);
    piece.Shot();
  });
}

}  // namespace korvath
