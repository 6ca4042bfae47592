#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// Far scenery made ahead of the view: it drifts with a fraction of the camera's speed, which makes it look
/// distant, and removes itself once far behind.
class BackgroundObject final : public Component {
 public:
  float SpeedCoef = 0.1f;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  float _destroyDist = 22;
};

}  // namespace korvath
