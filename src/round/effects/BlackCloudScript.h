#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;

/// A small black rain cloud that hangs ahead of the hero's head, bobbing; on the Downhill slope it is gone.
class BlackCloudScript final : public Component {
 public:
  Ref<CharacterController> Character;

  void Describe(Fields& fields) override;

 private:
  void Update() override;

  float DistDelta = 0.5f;
  float FollowSpeed = 3;
  float Speed = 0;
  float HightDelta = 2.5f;
  float _curSpeed = 0;
  float _vertSpeed = 0;
};

}  // namespace korvath
