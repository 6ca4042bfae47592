#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class CharacterController;

/// The romantic's heart, floating behind his head and beating: faster the more points he has just made.
class RomantikHeartScript final : public Component {
 public:
  void Initialize(CharacterController& player);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void Beat(float dt);
  void Slide(float dt);

  Ref<CharacterController> Player;
  float DistDelta = 0.6f;
  float FollowSpeed = 4;
  float Speed = 0;
  float HightDelta = 0.2f;
  float VertSpeed = 3;
  float CurVertSpeed = 0;
  float _horizSpeed = 0;
  float _vertSpeed = 0;
  float _pulsFrq = 1;
  float _pulsTimer = 0;
  float _curPoints = 0;
  float _prevPoints = 0;
  float _pointsBonus = 0;
  glm::vec2 _downhillOffset{-1, 1.4f};
  Ref<Animator> _heartAnim;
};

}  // namespace korvath
