#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
class ParticleSystem;

/// The thin wall of a building that the hero bursts through: a hole opens where he hit it, in a puff of
/// splinters, and a crash sounds.
class BuildingWallCollider final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<ParticleSystem> _particles;
  Ref<GameObject> _wallHole;
};

}  // namespace korvath
