/*
 * Forwards the frame loop's phases to Physics2D: fixed step, contact delivery, then interpolation
 * when rendering. Install may be called repeatedly, as a static flag lets the system join just
 * once.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/Physics2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/time/Time.h"

namespace korvath {

void PhysicsSystem::Install() {
  static PhysicsSystem system;
  static bool installed = false;
  if (installed) return;
  installed = true;
  FrameLoop::Add(system, kOrder);
}

void PhysicsSystem::FixedStep() { Physics2D::Step(Time::kFixedDeltaTime); }
void PhysicsSystem::AfterFixedStep() { Physics2D::DeliverContacts(); }
void PhysicsSystem::Render() { Physics2D::Interpolate(Time::FixedStepFraction()); }

}  // namespace korvath
