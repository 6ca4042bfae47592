#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class CharacterController;
class GameObject;
class ParticleSystem;

/// The sun knight's light: a ray from above falls on him once his kill combo passes 1, sparkling the harder the
/// longer the spree, and fades when the spree is over or he dies.
class BlessEffectScript final : public Component {
 public:
  Ref<CharacterController> Player;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void SetRate();

  float MaxCombo = 10;
  float _curCombo = 0;
  Ref<ParticleSystem> _particles;
  Ref<GameObject> LightRay;
  Ref<Animator> _lightRayAnim;
  bool _isLightAppeared = false;
};

}  // namespace korvath
