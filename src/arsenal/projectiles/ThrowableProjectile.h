#pragma once
#include <glm/vec2.hpp>

#include "arsenal/weapons/WeaponType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;
class GameObject;
class Monster;
class Rigidbody2D;
class Transform;

/// The base of bullets, stakes and shurikens: pushed once by the weapon that fires it, it flies for its lifetime,
/// hurts the first live monster it enters with its weapon's kind and then vanishes, sticks or tumbles away, and
/// sends "Trig" to every barrel it crosses. A projectile never hurts twice; whatever is left of it goes 2 s after
/// a hit.
class ThrowableProjectile : public Component {
 public:
  float LifeTime = 1;
  Ref<AudioClip> HitSound;

  virtual WeaponType OwningWeaponType() const = 0;

  /// Adds `force` to the projectile's body once; the weapon calls it right after making the projectile.
  void Shot(glm::vec2 force);
  void ChangeDamage(float newDamage) { _damage = newDamage; }
  float Damage() const { return _damage; }
  GameObject* Source() const;
  void SetSource(GameObject* source);
  Transform* CachedTransform() const;
  Rigidbody2D* Rigidbody() const;
  bool IsHit() const { return _isHit; }

  /// Ends the flight: the projectile stands still and is removed.
  void Stop();
  /// Knocks the projectile off a monster whose body has vanished: it tumbles away and goes 2 s later.
  void Bounce();

  void Describe(Fields& fields) override;

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  /// What a hit on a monster whose body is still there does: the base hides the projectile at once and removes it
  /// within 3 s.
  virtual void DestroyProjectile(Monster& monster);
  /// Makes the projectile a child of the monster's mouth (the monster itself when it has none) and stops its body,
  /// so that it rides in the monster until its lifetime runs out; false before the projectile has started.
  bool StickInto(Monster& monster);

 private:
  void PlayHitSound();

  float _damage = 1;
  float _elapsedLifetime = 0;
  bool _isHit = false;
  Ref<GameObject> _source;
  Ref<Transform> _cachedTransform;
  Ref<Rigidbody2D> _rigidbody;
};

}  // namespace korvath
