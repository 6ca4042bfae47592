#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class CharacterController;
class Transform;

/// A pursuer that keeps after the hero: it flies towards a fixed place beside him, never falling back, and on
/// reaching it strikes (its "Hit" clip swings whatever harms the hero) and pauses. It moves by placing itself,
/// without physics, at a speed set for each phase of the round, and goes when the round is reset.
class Chaser final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  glm::vec3 SpeedCalculation();
  void Hit();
  void OnGameReset();
  float ChasingSpeed() const;

  Ref<Transform> _targetTransform;
  Ref<CharacterController> _player;
  glm::vec2 _targetOffset{0, 0};
  glm::vec2 _curOffset{0, 0};
  std::vector<float> _chasingSpeedList;
  glm::vec3 _speed{0, 0, 0};
  bool _isHiting = false;
  Ref<Animator> _anim;
  float _hitTimer = 1;
};

}  // namespace korvath
