#pragma once
#include "platform/graphics/Registry.h"
#include "platform/scene/System.h"

namespace korvath {

class Animator;

/// Moves every active animator on after the frame's updates (so a state set in Update shows in the same frame),
/// by game time or, for unscaled animators, by real time.
class AnimationSystem final : public System {
 public:
  static AnimationSystem& Get();
  Registry<Animator>& Animators() { return _animators; }

  void AfterUpdate() override;

 private:
  AnimationSystem() = default;
  Registry<Animator> _animators;
};

}  // namespace korvath
