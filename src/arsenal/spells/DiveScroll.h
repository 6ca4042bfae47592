#pragma once
#include <glm/vec3.hpp>

#include "arsenal/spells/HeldSpell.h"

namespace korvath {

class GhostAxeScript;

/// The dive: two axes in the hero's hands, and on release he plunges straight down, killing every monster he
/// lands on; where he lands the axes stay a moment as ghosts.
class DiveScroll final : public HeldSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::Dive; }
  void Cast() override;
  void Use() override;
  void Interrupt() override;
  void Describe(Fields& fields) override;

 private:
  void Cancel() override {}
  void LeaveGhost(const Ref<GameObject>& axe, glm::vec3 shift, float rotation);

  Ref<GameObject> _leftaxe;
  Ref<GameObject> _rightaxe;
  Ref<GameObject> _collider;
  Ref<GhostAxeScript> _ghostAxe;
  float _leftGhostAxeRotation = 0;
  float _rightGhostAxeRotation = 0;
  glm::vec3 _leftGhostAxeShift{0, 0, 0};
  glm::vec3 _righGhostAxeShift{0, 0, 0};
};

/// An axe left behind by a dive: it fades where it struck and goes after `_destroyTimeout`.
class GhostAxeScript final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;

  float _destroyTimeout = 1;
};

}  // namespace korvath
