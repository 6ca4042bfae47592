#pragma once

namespace korvath {

/// A part of the platform that the frame loop drives: input, plug-in answers, physics, drawing, sound, the
/// store. Each overrides the steps it takes part in; within a step, systems run in ascending `order` (given
/// when added to the frame loop), then in the order they were added.
///
/// One frame: PollInput, the input's frame (Input::BeginFrame), DeliverAnswers, components' Start and Update,
/// routines, AfterUpdate, LateUpdate, AfterLateUpdate, then for each physics step of 0.02 s due (FixedUpdate,
/// FixedStep, AfterFixedStep, routines waiting for the step), Render, end-of-frame routines, EndOfFrame,
/// destruction, a scene load that was asked for, Commit, and the store's commit (Preferences::Commit).
class System {
 public:
  virtual ~System() = default;

  virtual void PollInput() {}        // window and input events; minimise and restore
  virtual void DeliverAnswers() {}   // answers of the phone's services, between frames
  virtual void AfterUpdate() {}      // after Update and routines: animators
  virtual void AfterLateUpdate() {}  // after LateUpdate: particles, trails, the camera's view
  virtual void FixedStep() {}        // the physics world's step, after the components' FixedUpdate
  virtual void AfterFixedStep() {}   // after the step: contacts delivered
  virtual void Render() {}
  virtual void EndOfFrame() {}  // after end-of-frame routines
  virtual void Commit() {}      // after destruction, just before the store commits
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}  // after the scene's destroy hooks have run
};

}  // namespace korvath
