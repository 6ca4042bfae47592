/*
 * At start, instantiates each pool template that is given and records the copy in a shared slot of
 * `BloodManagerScript`.
 */
#include "enemies/pools/ObjectPullCreator.h"

#include "enemies/BloodManagerScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(ObjectPullCreator);

namespace {

// `registered` refers to the shared slot itself: the check reads it and the assignment fills it,
// which is what stops the next caller.
void MakeOnce(const Ref<GameObject>& poolTemplate, Ref<GameObject>& registered) {
  if (!poolTemplate || registered) return;
  registered = &Instantiate(*poolTemplate, poolTemplate->GetTransform().Position());
}

}  // namespace

void ObjectPullCreator::Describe(Fields& fields) {
  fields("_rabbitPullPref", _rabbitPullPref).Optional();
  fields("_boulderPartsPullPref", _boulderPartsPullPref).Optional();
}

void ObjectPullCreator::Start() {
  MakeOnce(_rabbitPullPref, BloodManagerScript::RabbitsPull);
  MakeOnce(_boulderPartsPullPref, BloodManagerScript::BoulderPull);
}

}  // namespace korvath
