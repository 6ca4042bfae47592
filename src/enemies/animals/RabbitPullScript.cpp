/*
 * Start fills a static ring with copies of the template, and the static Spawn wakes them, places
 * them and launches them through SheepScript.
 */
#include "enemies/animals/RabbitPullScript.h"

#include "enemies/animals/SheepScript.h"
#include "enemies/pools/RingPool.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(RabbitPullScript);

void RabbitPullScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Object", Object);
}

void RabbitPullScript::Start() { ring_pool::Fill(ObjectList, *Object, kSize, GetTransform()); }

// The ring and its index are static and outlive the component, so both are reset for the next
// pool.
void RabbitPullScript::OnDestroy() {
  ObjectList.clear();
  _curObjNum = 0;
}

void RabbitPullScript::Spawn(int count, glm::vec3 pos) {
  ring_pool::Release(ObjectList, _curObjNum, count, [pos](GameObject& rabbit) {
    rabbit.SetActive(true);
    rabbit.GetTransform().SetPosition(pos);
    // Launched last, once the copy is active and in place.
    if (auto* sheep = rabbit.GetComponent<SheepScript>()) sheep->AppearFromPull();
  });
}

}  // namespace korvath
