#pragma once
#include "arsenal/followers/TeleportingFollower.h"

namespace korvath {

/// The fay: she flutters above the hero (its Flyer), comes back in a flash when left behind, and strikes with lightning
/// (its Shooter).
class Fay final : public TeleportingFollower {
 public:
  void ResetPosition() override;
};

}  // namespace korvath
