#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ParticleSystem;

/// Steam from the helmet's chimney that puffs harder with every kill of a spree and sinks back slowly.
class IronSteamEffect final : public Component {
 public:
  void ComboPointsOnChanged(int points);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  Ref<ParticleSystem> _particleSystem;
  float _maxEmissionRate = 10;
  float _minEmissionRate = 1;
};

}  // namespace korvath
