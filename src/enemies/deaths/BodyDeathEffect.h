#pragma once
#include <glm/vec3.hpp>

#include "enemies/deaths/DeathEffect.h"

namespace korvath {

class ParticlesManager;

/// A death that bursts the monster into particles of its own kind on the spot: it vanishes as a vanishing death
/// does but keeps falling, and the authored part that carries its look (`_body`, may be empty) is hidden.
class BodyDeathEffect : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) final;
  void Describe(Fields& fields) override;

 protected:
  /// The burst, at the monster's position.
  virtual void Burst(ParticlesManager& particles, glm::vec3 at) = 0;

 private:
  Ref<GameObject> _body;
};

}  // namespace korvath
