#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BoxCollider2D;
class Rigidbody2D;

/// One piece of a broken boulder: shot up and sideways when the boulder breaks, back at rest and hidden when
/// its object is enabled again.
class BoulderPartScript final : public Component {
 public:
  void Shot();
  void ReturnToStar();
  void SetRigidBody();

  float LifeTime = 0;
  float LifeTimer = 0;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;

  float VertForce = 200;
  float MaxLifeTime = 2;
  glm::vec3 _startPos{0, 0, 0};
  Ref<Rigidbody2D> _rigidbody;
  bool _isBloodCube = false;
  Ref<BoxCollider2D> _boxCollider;
  bool _started = false;
};

}  // namespace korvath
