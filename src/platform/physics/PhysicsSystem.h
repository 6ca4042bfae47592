#pragma once
#include "platform/scene/System.h"

namespace korvath {

/// Drives the physics world from the frame loop: the step after the components' FixedUpdate, the contact hooks
/// after the step, and the interpolated poses before anything is drawn. It joins the loop when the world is first
/// used, at an order below the renderers' so that they draw this frame's poses.
class PhysicsSystem final : public System {
 public:
  static constexpr int kOrder = -100;

  static void Install();

 private:
  void FixedStep() override;
  void AfterFixedStep() override;
  void Render() override;
};

}  // namespace korvath
