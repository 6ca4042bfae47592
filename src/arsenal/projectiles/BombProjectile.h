#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioSource;
class CharacterController;
class Explosion;

/// The base of the hero's bombs: after its fuse a bomb hides and blows up once for each of the level's time
/// offsets, always where it is then, and goes after its lifetime. Touching a monster it sticks to it. A bomb
/// whose hero is gone hides and goes without a blast.
class BombProjectile : public Component {
 public:
  void SetupExplosion(CharacterController& characterController, const std::vector<float>& explostionOffsets);

  void Describe(Fields& fields) override;

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;
  /// Plays `source` unless sounds are off, and lets the day's light tint the bomb.
  void Arm(AudioSource* source);

 private:
  void Blast(const Ref<CharacterController>& hero);

  Ref<Explosion> _explosion;
  glm::vec3 _detonationOffset{0, 0, 0};
  float _lifetime = 3;
  float _timeout = 1;
};

/// The bomb thrown at a monster the hero strikes: pushed once by its force.
class ThrowableBomb final : public BombProjectile {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;

  glm::vec2 _applicableForce{0, 0};
  Ref<AudioSource> _audioSource;
};

/// The bomb dropped on a head jump: it falls.
class DroppableBomb final : public BombProjectile {
 private:
  void Start() override;
};

}  // namespace korvath
