#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;
class Collider2D;
class GuardArrow;
class Rigidbody2D;

/// A little archer of the tower riding on the hero's head: while orcs are within his reach he looses arrows at
/// them, faster with the kill combo. Each hop throws him up and he drops back; on the Downhill slope he sits
/// on the hero; when the hero dies he tumbles off for good.
class TowerGuardScript final : public Component {
 public:
  Ref<CharacterController> Player;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerStay2D(Collider2D& other) override;
  void KnockOff();

  float DistDelta = 0;
  float FollowSpeed = 10;
  float Speed = 0;
  float Acceleration = 20;
  float MaxCombo = 10;
  Ref<GuardArrow> _guardArrow;
  float _fireRate = 2;
  glm::vec3 _downhillPosition{0, 1, 0};
  float _curVertSpeed = 0;
  float _curCombo = 0;
  float _fireTimer = 1;
  bool _isDead = false;
  bool _isDownhillPosition = false;
  Ref<Rigidbody2D> _rigidbody;
};

}  // namespace korvath
