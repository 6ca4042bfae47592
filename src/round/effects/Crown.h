#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;
class GameObject;
class Transform;

/// The king's crown, floating over his head: each hop throws it up and it drops back on; it swells with the
/// kill combo, to twice its size at the top, sparkling above a combo of 1. On the Downhill slope it sits on him.
class Crown final : public Component {
 public:
  Ref<CharacterController> Character;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  float FollowSpeed = 8;
  float Speed = 0;
  float Acceleration = 20;
  float MaxCombo = 10;
  Ref<GameObject> CrownSprite;
  Ref<GameObject> _particles;
  glm::vec2 _offset{0, 1};
  glm::vec3 _downhillOffset{0, 1, 0};
  float _curVertSpeed = 0;
  float _curCombo = 0;
  glm::vec2 _baseCrownScale{1, 1};
  bool _isDownhillPosition = false;
};

}  // namespace korvath
