#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;

/// The chick out of the nest box: launched up and backwards, it slows and drifts back spinning two turns, then
/// flies straight home to the hero and vanishes there.
class NestboxBird final : public Component {
 public:
  void Initialize(CharacterController& nestbox);
  bool IsReturning() const { return _speed < -_returnSpeed; }

  void Describe(Fields& fields) override;

 private:
  void Update() override;

  float _minSpeed = 4;
  float _maxSpeed = 6;
  float _acceleration = 10;
  float _returnSpeed = 6;
  float _angularVelocity = 720;
  Ref<CharacterController> _nestbox;
  glm::vec3 _launchDirection{0, 1, 0};
  float _speed = 0;
  float _currentAngle = 0;
  bool _isAngleFixed = false;
};

}  // namespace korvath
