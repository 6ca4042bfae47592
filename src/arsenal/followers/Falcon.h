#pragma once
#include <glm/vec3.hpp>

#include "arsenal/followers/Follower.h"

namespace korvath {

/// The falcon: it flies after the hero on its own, sinking or climbing toward a place a little above and behind
/// him, and on the first dash of its hero, then on every (`_shotCooldown` + 1)-th, it dives straight ahead. It
/// hurts whatever monster it touches, diving or not.
class Falcon final : public Follower {
 public:
  void ResetPosition() override;
  void CharacterControllerOnDashed(CharacterController& hero) override;
  bool IsDiving() const { return _attackTimer > 0; }

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  static float Approach(float speed, float target, float step, float limit);

  float _maxSpeed = 20;
  float _acceleration = 40;
  float _distDelta = 0.3f;
  glm::vec3 _curPos{0, 0, 0};
  glm::vec3 _target{0, 0, 0};
  float _curSpeed = 0;
  float _targetSpeed = 0;
  float _curVertSpeed = 0;
  float _targetVertSpeed = 0;
  float _hightDelta = 0.6f;
  float _followSpeed = 3;
  float _vertSpeed = 3;
  glm::vec3 _offset{-2, 0.5f, 0};
  int _shotCooldown = 2;
  int _curShotCooldown = 0;
  float _attackTime = 0.4f;
  float _attackTimer = 0;
  float _attackSpeed = 20;
  Ref<AudioClip> _shotSound;
};

}  // namespace korvath
