/*
 * Starts delayed actions on one shared holder and downloads pictures for callers. Delays go
 * through Begin, which pairs a wait condition with an action and returns a handle; the forms that
 * take a handle first stop its old routine, then store the new one, so a handle tracks one pending
 * delay at a time. Animation waits use the same path with a polled condition, while downloads go
 * through the HTTP client and have no handle.
 */
#include "core/CoroutinesHolder.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/net/HttpClient.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(CoroutinesHolder);

RoutineHandle CoroutinesHolder::Begin(Wait wait, Action action) {
  if (!action) return {};
  return Routines::Start(*this, std::move(wait), std::move(action));
}

RoutineHandle CoroutinesHolder::AfterSeconds(float seconds, Action action) {
  return Begin(Wait::Seconds(seconds), std::move(action));
}
// Restarts the delay. A null action still cancels the old routine and leaves the handle empty,
// because Begin then returns an empty one.
void CoroutinesHolder::AfterSeconds(RoutineHandle& handle, float seconds, Action action) {
  Stop(handle);
  handle = Instance().AfterSeconds(seconds, std::move(action));
}

RoutineHandle CoroutinesHolder::AfterRealSeconds(float seconds, Action action) {
  return Begin(Wait::RealSeconds(seconds), std::move(action));
}
void CoroutinesHolder::AfterRealSeconds(RoutineHandle& handle, float seconds, Action action) {
  Stop(handle);
  handle = Instance().AfterRealSeconds(seconds, std::move(action));
}

RoutineHandle CoroutinesHolder::AfterFrames(int frames, Action action) {
  return Begin(Wait::Frames(frames), std::move(action));
}
RoutineHandle CoroutinesHolder::NextFrame(Action action) { return Instance().AfterFrames(1, std::move(action)); }
void CoroutinesHolder::NextFrame(RoutineHandle& handle, Action action) {
  Stop(handle);
  handle = NextFrame(std::move(action));
}

// The handle is discarded here and in OnFixedUpdate, so the caller cannot cancel these actions.
void CoroutinesHolder::EndOfFrame(Action action) { Begin(Wait::EndOfFrame(), std::move(action)); }
void CoroutinesHolder::OnFixedUpdate(Action action) { Begin(Wait::FixedStep(), std::move(action)); }

void CoroutinesHolder::Stop(RoutineHandle& handle) { handle.Stop(); }

RoutineHandle CoroutinesHolder::AfterNewAnimationComplete(Animator& animator, Action action) {
  return AfterNewAnimationComplete(animator, 1, std::move(action));
}

RoutineHandle CoroutinesHolder::AfterNewAnimationComplete(Animator& animator, float completionPercentage,
                                                          Action action) {
  if (!action) return {};
  // One routine for both waits, so that the caller's handle cancels either.
  struct Progress {
    Ref<Animator> animator;
    int64_t requestFrame = 0;
    double requestTime = 0;  // game time, on either clock
    bool measured = false;
    bool lost = false;
    bool unscaled = false;
    double deadline = 0;
  };
  // Shared by the condition and the final action: the condition records the deadline or the loss,
  // and the action reads `lost`.
  auto progress = std::make_shared<Progress>();
  progress->animator = &animator;
  progress->requestFrame = Time::FrameCount();
  progress->requestTime = Time::Now();
  auto due = [progress, completionPercentage] {
    Progress& p = *progress;
    if (!p.measured) {
      // In the request's own frame the animator may still report the previous state, so measuring
      // waits for a later frame.
      if (Time::FrameCount() == p.requestFrame) return false;
      Animator* animator = p.animator.Get();
      if (!animator) {
        Log::Error("The animator was destroyed before its new state could be timed");
        p.lost = true;
        // Returning true ends the routine; the `lost` mark then keeps the action from running.
        return true;
      }
      // Example: a 0.5 s state requested at 10.00 and measured at 10.02 gives 0.52 s, so the
      // deadline is 10.54; at a completion of 0.5 it is 0.26 s and 10.28. From here on the
      // animator is not consulted, and destroying it no longer stops the action.
      const double wait = (animator->CurrentStateLength() - p.requestTime + Time::Now()) * completionPercentage;
      p.unscaled = animator->UnscaledTime();
      p.deadline = (p.unscaled ? Time::RealNow() : Time::Now()) + wait;
      p.measured = true;
    }
    return (p.unscaled ? Time::RealNow() : Time::Now()) >= p.deadline;
  };
  return Instance().Begin(Wait::Until(std::move(due)), [progress, action = std::move(action)] {
    if (!progress->lost) action();
  });
}

void CoroutinesHolder::AfterNewAnimationComplete(RoutineHandle& handle, Animator& animator, Action action) {
  Stop(handle);
  handle = Instance().AfterNewAnimationComplete(animator, std::move(action));
}

void CoroutinesHolder::DownloadImageCoroutine(const std::string& url, ImageCallback callback) {
  HttpRequest request;
  request.url = url;
  Ref<CoroutinesHolder> self(this);
  HttpClient::Send(std::move(request), [self, url, callback = std::move(callback)](const HttpResponse& response) {
    if (!self) return;
    std::shared_ptr<RenderTexture> picture;
    if (!response.Succeeded()) {
      Log::Error("WWW Error: {}", response.error);
    } else {
      // The size is checked before decoding, so an oversized body is never decoded. Exactly
      // 4194304 bytes still pass; one more leaves `picture` null and takes the error path below.
      if (response.body.size() <= kMaxImageBytes)
        picture = RenderTexture::FromImage(Image::DecodePng(response.body, kMaxImageSide));
      if (!picture) Log::Error("Unable to create sprite for image at url {0}", url);
    }
    // Failures reach the callback too, as a null picture, so callers must test it.
    if (callback) callback(std::move(picture));
  });
}

}  // namespace korvath
