#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animator.h"
#include "platform/scene/ComponentHooks.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {
namespace {

// After the game's systems, before drawing.
constexpr int kSystemOrder = 50;

}  // namespace

AnimationSystem& AnimationSystem::Get() {
  static AnimationSystem& system = []() -> AnimationSystem& {
    // Never destroyed: animators that outlive it at exit still leave its registry.
    static AnimationSystem& instance = *new AnimationSystem();
    FrameLoop::Add(instance, kSystemOrder);
    return instance;
  }();
  return system;
}

void AnimationSystem::AfterUpdate() {
  float scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
  for (size_t i = 0; i < _animators.Size(); ++i) {
    Animator& animator = _animators[i];
    if (!animator.GetGameObject().InScene() || !animator.IsActiveAndEnabled()) continue;
    ComponentHooks::Guard(&animator, "Animator",
                          [&] { animator.Advance(animator.UnscaledTime() ? unscaled : scaled); });
  }
}

}  // namespace korvath
