/*
 * Gives the death effects their shared parts: Awake looks up the monster's components on the same
 * object, and Vanish switches them off. A component that is not found stays null and its step is
 * skipped.
 */
#include "enemies/deaths/DeathEffect.h"

#include "enemies/Monster.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

// An override in a subclass must call this one, or the accessors return null unless the setters
// are used.
void DeathEffect::Awake() {
  _monster = GetComponent<korvath::Monster>();
  _boxCollider = GetComponent<BoxCollider2D>();
  _rigidbody = GetComponent<Rigidbody2D>();
  _animator = GetComponent<korvath::Animator>();
}

void DeathEffect::SetMonster(korvath::Monster* monster) { _monster = monster; }
void DeathEffect::SetBoxCollider(BoxCollider2D* collider) { _boxCollider = collider; }
void DeathEffect::SetRigidbody(Rigidbody2D* body) { _rigidbody = body; }
void DeathEffect::SetAnimator(korvath::Animator* animator) { _animator = animator; }

SpriteRenderer* DeathEffect::SpriteRenderer() const { return _monster ? _monster->SpriteRenderer() : nullptr; }

void DeathEffect::Vanish(bool kinematic) {
  if (_boxCollider) _boxCollider->SetIsTrigger(true);
  if (_animator) _animator->SetEnabled(false);
  if (korvath::SpriteRenderer* sprite = SpriteRenderer()) sprite->SetEnabled(false);
  if (_rigidbody) {
    // False does not clear the flag: a body already kinematic stays so.
    if (kinematic) _rigidbody->SetIsKinematic(true);
    _rigidbody->SetVelocity({0, 0});
  }
  if (_boxCollider) _boxCollider->SetEnabled(false);
  if (_monster) {
    // Marks the monster as gone; IsDead is not touched here.
    _monster->IsDisappeared = true;
    if (_monster->Mouth) _monster->Mouth->SetActive(false);
  }
}

}  // namespace korvath
