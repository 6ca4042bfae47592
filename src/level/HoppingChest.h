#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Rigidbody2D;

/// What the road's chests share: standing still for `PushTime`, a hop of `VertForce`, landing on the first
/// touch from below a little into the hop, the parachute's steady drift, and one hero contact handled at a time.
/// Its kinds open in their own way.
class HoppingChest : public Component {
 public:
  float VertForce = 400;
  float JumpTime = 0;
  bool _jumping = false;
  bool _pushing = false;
  float PushTime = 1;
  float CurPushTime = 0;
  bool isGrounded = false;
  bool IsOpen = false;
  bool IsJumping = true;

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  /// A hop has just begun.
  virtual void OnHop() {}
  /// The chest stands again after a hop.
  virtual void OnLanded() {}
  /// A hero contact to handle now: the chest is closed and no other contact is being handled.
  bool TakeHeroTouch();
  /// A collision that begins with anything but the hero lands a hop on a touch from straight below.
  void LandOn(const Collision2D& collision);
  bool CanLand() const;

  Ref<Rigidbody2D> _rigidbody;
  bool _isParachuteChest = false;
  glm::vec2 _parachuteMovementVector{0, 0};

 private:
  bool _isHited = false;
  float HitedTimer = 0;
};

}  // namespace korvath
