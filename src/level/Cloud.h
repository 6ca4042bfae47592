#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class SpriteRenderer;

/// A cloud that drifts at a fraction of the camera's speed and wraps round to the other side of the view at a
/// new height once it falls too far away.
class Cloud final : public Component {
 public:
  float SpeedCoef = 0.1f;

  void SetAlpha(float alpha);
  void ResetCloud();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  float _destroyDist = 22;
  Ref<SpriteRenderer> _renderer;
  glm::vec3 _startPosition{0, 0, 0};
  bool _started = false;
};

}  // namespace korvath
