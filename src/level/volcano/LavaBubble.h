#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ParticleSystem;

/// A bubble of lava that rises from the floor until it bursts under the cave's "Roof".
class LavaBubble final : public Component {
 public:
  void Blast();

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  float _hoverSpeed = 1.5f;
  Ref<ParticleSystem> _particles;
};

}  // namespace korvath
