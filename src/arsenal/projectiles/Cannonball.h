#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioSource;
class CannonWeapon;
class CharacterController;
class Explosion;

/// A cannonball: pushed once, it blows up on the first monster it strikes or when its lifetime runs out, once
/// for each of the level's time offsets after its fuse, and frees its place on the cannon at once. A ball whose
/// hero is gone makes no blast.
class Cannonball final : public Component {
 public:
  void SetupExplosion(CharacterController& characterController, const std::vector<float>& explostionOffsets,
                      CannonWeapon& weapon);
  void Explode();
  bool IsDetonated() const { return _isDetonated; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void Blast();

  Ref<Explosion> _explosion;
  glm::vec3 _detonationOffset{0, 0, 0};
  float _lifetime = 2;
  float _timeout = 0;
  glm::vec2 _applicableForce{0, 0};
  Ref<AudioSource> _audioSource;
  Ref<CharacterController> _characterController;
  std::vector<float> _explostionOffsets;
  Ref<CannonWeapon> _weapon;
  bool _isDetonated = false;
};

}  // namespace korvath
