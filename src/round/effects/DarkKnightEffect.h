#pragma once
#include "enemies/DeathType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;
class GameObject;
class Monster;
class ParticleSystem;

/// A dark aura round the hero whose wisps live longer with every orc he kills himself; it hides while he is
/// dead.
class DarkKnightEffect final : public Component {
 public:
  void CharacterControllerOnRevived(CharacterController& hero);
  void CharacterControllerOnDied(CharacterController& hero);
  void MonsterOnDied(Monster& monster, GameObject* killer, DeathType deathType);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;

  Ref<CharacterController> _characterController;
  Ref<ParticleSystem> _particleSystem;
  float _killMultiplier = 0;
};

}  // namespace korvath
