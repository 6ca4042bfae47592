/*
 * Drives the chest as a two-state cycle on the physics step: _pushing waits out PushTime, then
 * _jumping lasts until a collision sets isGrounded. Derived classes report contacts through LandOn
 * and hero touches through TakeHeroTouch, and Update ends the touch cooldown. With both flags
 * false no hop starts, so one must be set beforehand.
 */
#include "level/HoppingChest.h"

#include "platform/content/Fields.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

namespace {
constexpr float kLandAfter = 0.2f;    // a hop lands no sooner
constexpr float kHitCooldown = 0.2f;  // one hero contact is handled once
}  // namespace

void HoppingChest::Describe(Fields& fields) {
  fields("VertForce", VertForce).AtLeast(0);
  fields("_jumping", _jumping);
  fields("_pushing", _pushing);
  fields("PushTime", PushTime).AtLeast(0);
  fields("IsJumping", IsJumping);
  fields("_isParachuteChest", _isParachuteChest);
  fields("_parachuteMovementVector", _parachuteMovementVector);
}

void HoppingChest::Awake() { _rigidbody = GetComponent<Rigidbody2D>(); }

void HoppingChest::Update() {
  if (!_isHited) return;
  HitedTimer += Time::DeltaTime();
  if (HitedTimer < kHitCooldown) return;
  _isHited = false;
  HitedTimer = 0;
}

void HoppingChest::FixedUpdate() {
  if (!_rigidbody) return;
  if (_isParachuteChest) _rigidbody->SetVelocity(_parachuteMovementVector);
  // The parachute drift is set before this check, so it goes on after opening, while hopping
  // stops.
  if (IsOpen || !IsJumping) return;
  if (_pushing) {
    _rigidbody->SetVelocity({0, 0});
    CurPushTime += Time::DeltaTime();
    if (CurPushTime < PushTime) return;
    CurPushTime = 0;
    _pushing = false;
    _jumping = true;
    // A true left over from the last landing would end this hop on its next step.
    isGrounded = false;
    _rigidbody->AddForce({0, VertForce});
    OnHop();
  } else if (_jumping) {
    JumpTime += Time::DeltaTime();
    if (!isGrounded) return;
    JumpTime = 0;
    _jumping = false;
    _pushing = true;
    OnLanded();
  }
}

bool HoppingChest::TakeHeroTouch() {
  if (IsOpen || _isHited) return false;
  _isHited = true;
  HitedTimer = 0;
  return true;
}

// JumpTime is reset on landing and doesn't grow while standing, so contacts count only during a
// hop, and not while the chest is just leaving the ground.
bool HoppingChest::CanLand() const { return JumpTime > kLandAfter; }

void HoppingChest::LandOn(const Collision2D& collision) {
  if (!CanLand()) return;
  // A normal of (0, 1) lands the hop; a slope's (0.1, 0.99) doesn't.
  for (const ContactPoint2D& contact : collision.contacts)
    if (contact.normal.x == 0 && contact.normal.y > 0) isGrounded = true;
}

}  // namespace korvath
