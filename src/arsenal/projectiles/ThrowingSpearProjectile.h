#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;
class Rigidbody2D;
class ThrowingSpears;

/// A thrown spear: pushed once as it is made, it flies on a ballistic arc with its point along its flight,
/// sticks in the ground or in a monster it wounds, and passes through one it kills. Its weapon deals the damage.
/// The sprite points up at rest. A spear whose weapon is gone hurts nobody.
class ThrowingSpearProjectile final : public Component {
 public:
  float LifeTime = 3;
  float LifeTimer = 0;
  Ref<AudioClip> HitSound;
  Ref<ThrowingSpears> SpearsWeapon;

  bool IsHit() const { return _isHit; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void Stick();

  glm::vec2 _force{0, 0};
  Ref<Rigidbody2D> _rigidBody;
  bool _isHit = false;
  glm::vec2 _velocityVector{0, 0};
};

}  // namespace korvath
