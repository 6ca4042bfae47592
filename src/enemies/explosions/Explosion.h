#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioSource;
class Collider2D;
class GameObject;

/// The one blast of the game: a barrel's, and the bombs', cannonballs' and rockets' of the hero. It bursts in
/// its kind's particles and sound, smokes a moment later, hurts every unit that enters it once per entry, sets
/// off the barrels it reaches (a TNT blast at once, the others only arm them) and goes after its lifetime. The
/// damage is credited to `Source`, the hero for his own blasts; a barrel's blast credits itself, so the orcs it
/// kills die by TNT.
class Explosion final : public Component {
 public:
  GameObject* Source() const { return _source.Get(); }
  void SetSource(GameObject* source) { _source = source; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<AudioSource> _audioSource;
  float _lifetime = 1;
  float _curLifeTime = 0;
  bool _isParticlesPlayed = false;
  int _damage = 0;
  bool _smoke = true;
  bool _bombExplosion = false;
  bool _tntExplosion = false;
  bool _rocketExplosion = false;
  bool _cannonballExplosion = false;
  int _particlesNum = 0;
  Ref<GameObject> _source;
};

}  // namespace korvath
