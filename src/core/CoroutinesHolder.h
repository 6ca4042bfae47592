#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "platform/scene/Routines.h"

namespace korvath {
class Animator;
class RenderTexture;
}  // namespace korvath

namespace korvath {

/// Runs every delay of the game: an action after seconds of game or real time, after frames, at the frame's end
/// or after the next physics step. Routines belong to the holder, so they outlive whoever asked for them; a
/// caller that must cancel or restart a delay keeps a `RoutineHandle` and uses the forms that take it. A delay of
/// 0 or less runs inside the call. A null action starts nothing.
class CoroutinesHolder final : public MonoSingleton<CoroutinesHolder> {
 public:
  using Action = std::function<void()>;

  /// Game time: stretched by slow motion, stopped at time scale 0.
  RoutineHandle AfterSeconds(float seconds, Action action);
  static void AfterSeconds(RoutineHandle& handle, float seconds, Action action);
  RoutineHandle AfterRealSeconds(float seconds, Action action);
  static void AfterRealSeconds(RoutineHandle& handle, float seconds, Action action);
  RoutineHandle AfterFrames(int frames, Action action);
  static RoutineHandle NextFrame(Action action);
  static void NextFrame(RoutineHandle& handle, Action action);
  void EndOfFrame(Action action);
  void OnFixedUpdate(Action action);
  /// Cancels a pending routine and empties the handle; harmless on an empty or finished one.
  static void Stop(RoutineHandle& handle);

  /// For a state the caller has just asked `animator` to play: after one frame (so that the animator has
  /// switched) the state's length is read, and the action runs that long plus the time already passed since the
  /// request, times `completionPercentage`, later; on real time when the animator runs on unscaled time. An
  /// animator destroyed before its length is read logs an error and never calls the action.
  RoutineHandle AfterNewAnimationComplete(Animator& animator, Action action);
  static RoutineHandle AfterNewAnimationComplete(Animator& animator, float completionPercentage, Action action);
  static void AfterNewAnimationComplete(RoutineHandle& handle, Animator& animator, Action action);
  /// Fetches a picture from the web (http or https only) and calls back with it, or with none on a failed
  /// exchange or anything that is not a PNG of at most `kMaxImageBytes` bytes and `kMaxImageSide` pixels a side
  /// (each failure logged). Never inside the call; nothing is called once the holder is gone.
  using ImageCallback = std::function<void(std::shared_ptr<RenderTexture>)>;
  static constexpr size_t kMaxImageBytes = 4 << 20;
  static constexpr int kMaxImageSide = 2048;
  void DownloadImageCoroutine(const std::string& url, ImageCallback callback);

 private:
  RoutineHandle Begin(Wait wait, Action action);
};

}  // namespace korvath
