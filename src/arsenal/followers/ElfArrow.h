#pragma once
#include "arsenal/followers/HeroFollowerProjectile.h"

namespace korvath {

/// The elf's arrow: it flies on a ballistic arc with its point along its flight, sticks in the ground, and sticks
/// in the first monster it wounds. One that meets a monster already gone flies on without harming anyone else.
/// The sprite points up at rest.
class ElfArrow final : public HeroFollowerProjectile {
 public:
  bool IsHit() const { return _isHit; }
  bool IsStuck() const { return _isStuck; }

 private:
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void Stick(Transform& to);

  glm::vec2 _velocityVector{0, 0};
  bool _isHit = false;
  bool _isStuck = false;
};

}  // namespace korvath
