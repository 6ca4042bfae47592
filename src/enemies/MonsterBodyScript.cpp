/*
 * Forwards the visibility callbacks of its own object to the owning monster, which would not
 * receive them for a renderer on another object; without an owner nothing happens.
 */
#include "enemies/MonsterBodyScript.h"

#include "enemies/Monster.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(MonsterBodyScript);

void MonsterBodyScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_owner", _owner);
}

void MonsterBodyScript::OnBecameVisible() {
  if (_owner) _owner->BecameVisible();
}

void MonsterBodyScript::OnBecameInvisible() {
  if (_owner) _owner->BecameInvisible();
}

}  // namespace korvath
