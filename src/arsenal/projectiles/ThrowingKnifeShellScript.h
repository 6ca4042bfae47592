#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;
class GameObject;
class Monster;
class ParticleSystem;
class Rigidbody2D;
class Transform;

/// One thrown knife (or snowball): pushed once when it starts, it sticks in the first live monster it hurts,
/// sets off a barrel and bounces off it (a snowball sticks to the barrel instead), and goes when its lifetime
/// runs out. After its first hit it ignores every contact.
class ThrowingKnifeShellScript final : public Component {
 public:
  float LifeTime = 1;
  float LifeTimer = 0;
  Ref<AudioClip> HitSound;

  GameObject* Source() const { return _source.Get(); }
  void SetSource(GameObject* source) { _source = source; }
  bool IsHit() const { return _isHit; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void HitMonster(Monster& monster);
  void HitHazard(GameObject& hazard);
  void KnockAway();
  void StickTo(Transform& holder, float lifetime);
  void PlayHitSound();

  glm::vec2 _force{0, 0};
  Ref<Transform> _monsterTransform;  // what the shell last stuck to
  Ref<Transform> _transform;
  Ref<Rigidbody2D> _rigidBody;
  glm::vec3 _hitPos{0, 0, 0};  // where the shell was when it hit
  bool _isHit = false;
  bool _isSnowball = false;
  Ref<ParticleSystem> _whiteParticles;
  float _x = 0;
  float _y = 0;
  float _damage = 1;
  Ref<GameObject> _source;
};

}  // namespace korvath
