#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Label;

/// Shows the measured frame rate in a label, four times a second of game time ("60 fps").
class FPSMonitor final : public Component {
 public:
  static constexpr int UpdateRate = 4;

  void Describe(Fields& fields) override;

 private:
  void Update() override;

  Ref<Label> _fpsText;
  int _framesCount = 0;
  float _deltaTime = 0;
};

}  // namespace korvath
