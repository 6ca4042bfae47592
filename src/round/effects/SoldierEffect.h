#pragma once
#include <vector>

#include "enemies/DeathType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;
class GameObject;
class Monster;
class ParticleSystem;
class Sprite;
class SpriteRenderer;

/// The soldier's rank badge: the orcs he kills himself promote him, rank by rank, each with a new badge, a
/// burst and a glow of its own.
class SoldierEffect final : public Component {
 public:
  struct RankData {
    Ref<Sprite> _icon;
    float _killsCount = 0;
    Ref<ParticleSystem> _effect;

    float KillsCount() const { return _killsCount; }
    Sprite* Icon() const { return _icon.Get(); }
    ParticleSystem* Effect() const { return _effect.Get(); }
    void Describe(Fields& fields);
  };

  void MonsterOnDied(Monster& monster, GameObject* killer, DeathType deathType);
  int CurrentRank() const { return _currentRank; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;

  Ref<CharacterController> _characterController;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<ParticleSystem> _promotionEffect;
  std::vector<RankData> _rankData;
  int _currentRank = 0;
  int _killsCount = 0;
  bool _listening = false;
};

}  // namespace korvath
