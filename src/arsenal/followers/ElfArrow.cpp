/*
 * Turns the arrow along its velocity each frame until it sticks, and settles its first contact
 * with ground or a live monster. Two flags part the stages: _isHit ends the handling of contacts,
 * _isStuck ends the turning. An arrow whose monster is gone after the attack has only the first
 * set, so it keeps turning in flight.
 */
#include "arsenal/followers/ElfArrow.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "arsenal/followers/FollowerTargets.h"
#include "core/Layers.h"
#include "enemies/Monster.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(ElfArrow);

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

void ElfArrow::Update() {
  if (_isStuck || !Body()) return;
  const glm::vec2 velocity = Body()->Velocity();
  // A zero vector has no direction to normalize; at a standstill y is 0, which gives a turn of -90
  // degrees.
  _velocityVector = glm::length(velocity) > 0 ? glm::normalize(velocity) : glm::vec2(0);
  // A turn about the backward axis: 0 degrees points up, 90 to the right, 180 down.
  GetTransform().SetLocalRotation(-std::acos(_velocityVector.y) * kDegreesPerRadian);
}

void ElfArrow::OnTriggerEnter2D(Collider2D& other) {
  if (_isHit) return;
  GameObject& object = other.GetGameObject();
  if (object.Layer() == Layer::Ground) {
    _isHit = true;
    Stick(object.GetTransform());
    return;
  }
  Monster* monster = FollowerTargets::LiveMonsterOf(other);
  if (!monster) return;
  // The attack comes first, so the IsDisappeared test below sees the monster as the attack left
  // it.
  Attack(*monster);
  _isHit = true;
  // A monster without a mouth holds the arrow itself.
  if (!monster->IsDisappeared) Stick(monster->StickTransform());
}

void ElfArrow::Stick(Transform& to) {
  // As a child the arrow goes along with whatever it hit; its own body is switched off so that
  // physics does not move it as well.
  GetTransform().SetParent(&to, true);
  if (Body()) Body()->SetEnabled(false);
  _isStuck = true;
  if (auto* collider = GetComponent<PolygonCollider2D>()) collider->SetEnabled(false);
}

}  // namespace korvath
