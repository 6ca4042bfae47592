#pragma once
#include "enemies/DeathType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class BoxCollider2D;
class GameObject;
class Monster;
class Rigidbody2D;
class SpriteRenderer;

/// How a killed monster's body goes: one component on the monster's own object that the dying monster applies
/// once. A template may carry its own; otherwise the hero's helmet picks one, or the default.
class DeathEffect : public Component {
 public:
  /// `source` is what is credited with the kill (the hero, a projectile, an explosion; may be null).
  virtual void Apply(GameObject* source, DeathType deathType) = 0;

  korvath::Monster* Monster() const { return _monster.Get(); }
  BoxCollider2D* BoxCollider() const { return _boxCollider.Get(); }
  Rigidbody2D* Rigidbody() const { return _rigidbody.Get(); }
  korvath::Animator* Animator() const { return _animator.Get(); }
  /// The monster's body sprite, read anew each time.
  korvath::SpriteRenderer* SpriteRenderer() const;

 protected:
  void Awake() override;
  void SetMonster(korvath::Monster* monster);
  void SetBoxCollider(BoxCollider2D* collider);
  void SetRigidbody(Rigidbody2D* body);
  void SetAnimator(korvath::Animator* animator);

  /// The body vanishes on the spot: its collider turns into a disabled trigger, its animator and sprite stop, it
  /// stands still (and, when `kinematic`, no longer falls), the monster counts as gone and its mouth is hidden.
  void Vanish(bool kinematic);

 private:
  Ref<korvath::Monster> _monster;
  Ref<BoxCollider2D> _boxCollider;
  Ref<Rigidbody2D> _rigidbody;
  Ref<korvath::Animator> _animator;
};

}  // namespace korvath
