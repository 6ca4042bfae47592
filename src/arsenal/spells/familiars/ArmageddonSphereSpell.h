#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "arsenal/spells/familiars/FamiliarSpell.h"
#include "arsenal/spells/familiars/FlyingFollower.h"
#include "platform/scene/Routines.h"

namespace korvath {

class ASMeteor;
class MeteorExplosion;

/// The armageddon sphere: a molten sphere flies in the hero's chain of familiars, and meteors fall from the sky
/// ahead of him, one a `_attackCooldown` when he has dashed since the last. Once `_ultimateCooldown` has run up,
/// the next blast that does not kill brings down a shower of them.
class ArmageddonSphereSpell final : public FamiliarSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::ArmageddonSphere; }
  void Initialize(CharacterController& owner) override;
  void Shot(bool repeat);
  void Ultimate();
  /// A monster one of its blasts reached.
  void Attack(Monster* monster);
  bool Stopped() const { return _stopped; }
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void CharacterControllerOnDashed(CharacterController& hero);
  void StartMeteorTimer();

  Ref<FlyingFollower> _spherePref;
  Ref<ASMeteor> _meteor;
  float _attackCooldown = 1.5f;
  float _ultimateCooldown = 10;
  int _ultimateShotsNum = 6;
  float _ultimateShotCooldown = 0.25f;
  float _curUltimateTimer = 0;
  RoutineHandle _meteorTimer;
  bool _stopped = true;
  bool _listening = false;
};

/// The sphere flies and follows like every familiar but never shoots: its spell drops the meteors.
class ArmageddonSphere final : public FlyingFollower {
 private:
  void Start() override { StartFlying(); }
};

/// A falling meteor: it bursts on the ground or on a monster into a blast, and goes after `_lifeTime` if it
/// never lands.
class ASMeteor final : public Component {
 public:
  void Initialize(ArmageddonSphereSpell& spell);
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;
  void Detonate();

  float _lifeTime = 3;
  Ref<ArmageddonSphereSpell> _spell;
  glm::vec2 _force{0, -300};
  bool _isDetonated = false;
  Ref<MeteorExplosion> _explosion;
  glm::vec3 _detonationOffset{0, 0, 0};
};

/// A meteor's blast: it booms, throws out fire and hurts each monster that comes into it once, for its spell.
class MeteorExplosion final : public Component {
 public:
  void Initialize(ArmageddonSphereSpell& spell) { _spell = &spell; }
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<AudioSource> _audioSource;
  float _lifetime = 0.5f;
  int _particlesNum = 12;
  Ref<ArmageddonSphereSpell> _spell;
};

}  // namespace korvath
