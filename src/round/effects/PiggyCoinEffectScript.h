#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;

/// The piggy bank's coin, bobbing beside the hero's head: each hop throws it up and it drops back.
class PiggyCoinEffectScript final : public Component {
 public:
  Ref<CharacterController> Character;

  void Describe(Fields& fields) override;

 private:
  void Update() override;

  float DistDelta = -0.7f;
  float FollowSpeed = 8;
  float Speed = 0;
  float Acceleration = 20;
  float _curVertSpeed = 0;
};

}  // namespace korvath
