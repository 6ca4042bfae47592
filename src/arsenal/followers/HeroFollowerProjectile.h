#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Follower;
class Monster;
class Rigidbody2D;

/// A companion's shot: pushed once as it is made, placed relative to the companion that fired it, gone after its
/// lifetime. It hurts every live monster it passes through with its companion's blow; a shot whose companion is
/// gone hurts nobody.
class HeroFollowerProjectile : public Component {
 public:
  virtual void Initialize(Follower& follower);
  virtual void Attack(Monster& monster);
  Follower* Owner() const { return _follower.Get(); }

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  Rigidbody2D* Body() const { return _rigidBody.Get(); }

 private:
  float _lifeTime = 2;
  Ref<Follower> _follower;
  glm::vec2 _force{0, 0};
  Ref<Rigidbody2D> _rigidBody;
};

/// The fay's lightning: it flies with its force and strikes what it passes.
class FayLightning final : public HeroFollowerProjectile {};
/// The wizard's spell: it flies with its force and strikes what it passes.
class WizardProjectile final : public HeroFollowerProjectile {};

}  // namespace korvath
