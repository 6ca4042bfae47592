/*
 * Stops the biter component, then frees the body to drop by turning its collider into a trigger
 * and its rigidbody dynamic. The parts come from authored fields, and a missing one is skipped.
 */
#include "enemies/deaths/BiterDeathEffect.h"

#include "enemies/MonsterBiter.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(BiterDeathEffect);

void BiterDeathEffect::Describe(Fields& fields) {
  DeathEffect::Describe(fields);
  fields("_biterComponent", _biterComponent);
  fields("_boxCollider", _boxCollider);
  fields("_rigidbody", _rigidbody);
}

void BiterDeathEffect::Apply(GameObject*, DeathType) {
  if (_biterComponent) _biterComponent->Death();
  if (_boxCollider) _boxCollider->SetIsTrigger(true);
  // A kinematic body ignores gravity and would hang in place.
  if (_rigidbody && _rigidbody->IsKinematic()) _rigidbody->SetIsKinematic(false);
  Transform& transform = GetTransform();
  // Relative to the current depth: a z of 0 becomes 1.
  transform.SetPosition(transform.Position() + glm::vec3(0, 0, 1));
}

}  // namespace korvath
