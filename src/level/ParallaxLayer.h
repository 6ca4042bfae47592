#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class SpriteRenderer;

/// A strip of far scenery that travels with the view and slides its tiles by the part of the view's motion it
/// does not share: 1 stands still on screen (the horizon), 0 moves with the ground. So a few tiled strips make
/// the depths of an endless landscape without a seam or a pop.
class ParallaxLayer final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void LateUpdate() override;

  float _distance = 0.9f;
  Ref<SpriteRenderer> _renderer;
};

}  // namespace korvath
