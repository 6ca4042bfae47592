#pragma once
#include "arsenal/followers/JumpingFollower.h"

namespace korvath {

/// The elf: she runs and hops after the hero and shoots her arrows over the road (its Shooter). She waits on the meadow
/// by the start.
class Elf final : public JumpingFollower {
 public:
  void ResetPosition() override;
};

}  // namespace korvath
