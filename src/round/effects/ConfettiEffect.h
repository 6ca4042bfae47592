#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class CharacterController;
class ParticleSystem;
class Scroll;

/// Confetti bursts from the hero at every dash and at every magic spear he throws.
class ConfettiEffect final : public Component {
 public:
  void CharacterControllerOnDashed(CharacterController& hero);
  void CharacterControllerOnSpellUsed(CharacterController& hero, Scroll& spell);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Burst();

  Ref<CharacterController> _characterController;
  std::vector<Ref<ParticleSystem>> _particleSystems;
};

}  // namespace korvath
