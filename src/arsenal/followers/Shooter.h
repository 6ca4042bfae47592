#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class CharacterController;
class Follower;
class HeroFollowerProjectile;

/// Gives a companion its shot: on the first dash of its hero after it moved out, and then on every
/// (`_cooldown` + 1)-th, it fires its projectile and plays "Attack" on its weapon.
class Shooter final : public Component {
 public:
  int RemainingDashes() const { return _remainingDashes; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void CharacterControllerOnDashed(CharacterController& hero);

  Ref<HeroFollowerProjectile> _projectile;
  int _cooldown = 0;
  Ref<Animator> _weaponAnimator;
  Ref<Follower> _follower;
  int _remainingDashes = 0;
};

}  // namespace korvath
