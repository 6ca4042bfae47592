#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;
class ParticleSystem;

/// Wind streaming past the hero that grows with the points he has just made and dies down when he stalls; it
/// blows no more once he has died.
class SnailWindEffectScript final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<CharacterController> Player;
  float _curPoints = 0;
  float _prevPoints = 0;
  float _pointsBonus = 0;
  Ref<ParticleSystem> _particles;
};

}  // namespace korvath
