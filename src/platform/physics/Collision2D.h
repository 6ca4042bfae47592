#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "platform/scene/Ref.h"

namespace korvath {

class Collider2D;
class Rigidbody2D;
class GameObject;

/// One point of a contact, in world units. The normal points at the collider that receives the report, so a box
/// resting on flat ground is told (0, 1) and the ground (0, -1); components within 1e-4 of 0 are exactly 0.
struct ContactPoint2D {
  glm::vec2 point{0, 0};
  glm::vec2 normal{0, 0};
  float separation = 0;     // negative while the shapes overlap
  float normalImpulse = 0;  // mass × units per second that the step applied along the normal
};

/// A contact between two colliders as one of them is told of it.
///
/// The names follow the receiver's point of view: `collider` and `rigidbody` are what it touched, `otherCollider`
/// and `otherRigidbody` its own. A collider switched off or destroyed still ends its contacts; its references may
/// then test false, which is why the touched object's layer is kept as a value. An end carries no points.
struct Collision2D {
  Ref<Collider2D> collider;
  Ref<Collider2D> otherCollider;
  Ref<Rigidbody2D> rigidbody;       // empty for a collider without a body
  Ref<Rigidbody2D> otherRigidbody;  // empty for a collider without a body
  Ref<GameObject> gameObject;       // the touched collider's object
  int layer = 0;                    // the touched collider's layer when the contact was last seen
  std::vector<ContactPoint2D> contacts;
  glm::vec2 relativeVelocity{0, 0};  // the touched body's velocity minus the receiver's, before the step solved

  int ContactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

/// The answer of a ray: the first collider hit, or none (the record then tests false).
struct RaycastHit2D {
  Ref<Collider2D> collider;
  glm::vec2 point{0, 0};
  glm::vec2 normal{0, 0};
  float distance = 0;  // world units from the origin
  float fraction = 0;  // distance over the ray's length

  explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace korvath
