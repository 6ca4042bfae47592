/*
 * On enabling, places one copy of the `SpawnRef` template at this object's position and makes it a
 * child; while `SpawnObject` still refers to that copy, later enables add nothing.
 */
#include "level/props/MillSpawnerScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(MillSpawnerScript);

void MillSpawnerScript::Describe(Fields& fields) { fields("SpawnRef", SpawnRef); }

void MillSpawnerScript::OnEnable() {
  if (SpawnObject || !SpawnRef) return;
  GameObject& made = Instantiate(*SpawnRef, GetTransform().Position());
  made.GetTransform().SetParent(&GetTransform(), true);
  SpawnObject = &made;
}

}  // namespace korvath
