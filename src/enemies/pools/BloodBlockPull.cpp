/*
 * Fills a class-wide ring with copies of one cube at start and hands them out on each spawn;
 * destroying the pool empties the ring.
 */
#include "enemies/pools/BloodBlockPull.h"

#include "enemies/BloodScript.h"
#include "enemies/pools/RingPool.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(BloodBlockPull);

void BloodBlockPull::Describe(Fields& fields) { fields("BloodCube", BloodCube); }

void BloodBlockPull::Start() { ring_pool::Fill(BloodsCubeList, *BloodCube, kSize, GetTransform()); }

void BloodBlockPull::OnDestroy() {
  BloodsCubeList.clear();
  _curBloodNum = 0;
}

void BloodBlockPull::BloodSpawn(int count, glm::vec3 pos) {
  ring_pool::Release(BloodsCubeList, _curBloodNum, count, [pos](BloodScript& cube) {
    // Moved before it is activated, so the cube does not appear at its old place.
    cube.GetTransform().SetPosition(pos);
    cube.GetGameObject().SetActive(true);
    cube.Shot();
  });
}

}  // namespace korvath
