#pragma once
#include "arsenal/followers/JumpingFollower.h"

namespace korvath {

/// The wizard: he runs and hops after the hero and hurls his spells ahead (its Shooter). He waits on the meadow by the
/// start.
class Wizard final : public JumpingFollower {
 public:
  void ResetPosition() override;
};

}  // namespace korvath
