#pragma once
#include <optional>

#include "enemies/Monster.h"
#include "platform/support/AnimationCurve.h"

namespace korvath {

/// The floating monster of Ghostland: a monster in every respect, but it glides over the ground. Each step it
/// looks straight down along three rays, follows the highest ground they find with a bob from `_velocity`, and
/// sinks at six units a second where there is none. Physics never moves it up or down.
class Ghost final : public Monster {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  std::optional<float> GroundY() const;

  float _xVelocityKeep = 0.9f;
  AnimationCurve _velocity;
  float _speed = 1;
  float _divisor = 1;
  bool _isFalling = false;
  float _elapsedTime = 0;
  float _previousGroundY = 0;
};

}  // namespace korvath
