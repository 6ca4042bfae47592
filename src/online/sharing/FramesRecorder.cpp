/*
 * Grabs a picture of the screen when the recorder's camera has rendered, on request or when a
 * round finishes. TakeScreenshot resets the recorder, stores the callback and enables the
 * component; while enabled it listens to Camera::Rendered, and the next render of its own camera
 * stores the picture, runs the callback and disables it again. The picture stays in _frames, where
 * Frames and LastFrame find it, until the next Reset or destruction.
 */
#include "online/sharing/FramesRecorder.h"

#include <cmath>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(FramesRecorder);

// Reset divides by _framesPerSecond, so zero must not get through. _watermark may be left out;
// TakeScreenshot checks it before use.
void FramesRecorder::Describe(Fields& fields) {
  fields("_portraitHeight", _portraitHeight).Above(0);
  fields("_framesPerSecond", _framesPerSecond).Above(0);
  fields("_recordLength", _recordLength).Above(0);
  fields("_watermark", _watermark).Optional();
  fields("_watermarkInset", _watermarkInset);
}

void FramesRecorder::Awake() {
  MonoSingleton<FramesRecorder>::Awake();
  Reset();
  // Held from Awake to OnDestroy rather than while enabled, because the recorder is disabled
  // between captures and must still hear the round end.
  GameController::RoundFinished.Add(this, &FramesRecorder::GameControllerOnRoundFinished);
}

void FramesRecorder::OnDestroy() {
  MonoSingleton<FramesRecorder>::OnDestroy();
  GameController::RoundFinished.Remove(this, &FramesRecorder::GameControllerOnRoundFinished);
  ClearMemory();
}

void FramesRecorder::OnEnable() { Camera::Rendered.Add(this, &FramesRecorder::CameraOnRendered); }

void FramesRecorder::OnDisable() { Camera::Rendered.Remove(this, &FramesRecorder::CameraOnRendered); }

void FramesRecorder::GameControllerOnRoundFinished() { TakeScreenshot(nullptr, true); }

void FramesRecorder::Reset() {
  SetEnabled(false);
  _state = State::Idle;
  _maxFramesCount = static_cast<int>(std::lround(_recordLength * static_cast<float>(_framesPerSecond)));
  _frameTime = 1.0f / static_cast<float>(_framesPerSecond);
  _lastProcessedFrameTimestamp = 0;
  ClearMemory();
  const glm::ivec2 screen = Screen::Size();
  if (screen.x <= 0 || screen.y <= 0) return;
  // _portraitHeight is the longer side either way: with 640, a 1080x1920 screen gives 360x640 and
  // 1920x1080 gives 640x360.
  if (screen.x < screen.y) {
    _height = _portraitHeight;
    _width = static_cast<int>(std::lround(static_cast<float>(_portraitHeight) * screen.x / screen.y));
  } else {
    _width = _portraitHeight;
    _height = static_cast<int>(std::lround(static_cast<float>(_portraitHeight) * screen.y / screen.x));
  }
}

void FramesRecorder::ClearMemory() {
  _state = State::Idle;
  // A strip that still shows one of these keeps its own share of the picture.
  _frames.clear();
}

void FramesRecorder::TakeScreenshot(Callback takeScreenshotCallback, bool showWaterMark) {
  // A capture still waiting for its picture keeps its callback: whoever waits for it must hear back.
  Callback waiting = _state == State::TakingScreenshot ? std::move(_takeScreenshotCallback) : nullptr;
  const bool watermarkShown = showWaterMark && _watermark;
  if (watermarkShown) {
    PlaceWatermark();
    _watermark->SetActive(true);
  }
  // Reset sets the state to Idle and a scaled picture size, so the waiting callback is taken
  // before it and the full screen size set after it.
  Reset();
  const glm::ivec2 screen = Screen::Size();
  _width = screen.x;
  _height = screen.y;
  _state = State::TakingScreenshot;
  Ref<GameObject> watermark = watermarkShown ? _watermark : Ref<GameObject>();
  // Wraps the earlier waiting callback, so one picture answers several requests, oldest first: if
  // B comes while A waits, A is called and then B.
  _takeScreenshotCallback = [watermark, waiting = std::move(waiting), callback = std::move(takeScreenshotCallback)] {
    if (watermark) watermark->SetActive(false);
    if (waiting) waiting();
    if (callback) callback();
  };
  SetEnabled(true);
}

Camera* FramesRecorder::OwnCamera() {
  Camera* own = GetComponent<Camera>();
  return own ? own : Camera::Main();
}

void FramesRecorder::CameraOnRendered(Camera& camera) {
  // Renders of other cameras are ignored and leave the capture waiting.
  if (&camera != OwnCamera()) return;
  if (_state == State::TakingScreenshot) {
    _state = State::Idle;
    // Without a display there is nothing to grab; the caller still hears back, with no frame queued.
    if (std::shared_ptr<RenderTexture> picture = RenderTexture::Grab(&camera, {_width, _height}))
      _frames.push_back({std::move(picture), 0});
    Callback callback = std::move(_takeScreenshotCallback);
    _takeScreenshotCallback = nullptr;
    if (callback) callback();
  }
  SetEnabled(false);
}

// Needs _watermark to be set. Puts the mark at the bottom right: a half height of 5 on 1920x1080
// gives a half width of 8.89, so an inset of (1, 0.5) lands at (7.89, -4.5).
void FramesRecorder::PlaceWatermark() {
  Camera* camera = OwnCamera();
  const glm::ivec2 screen = Screen::Size();
  if (!camera || screen.y <= 0) return;
  const float halfHeight = camera->OrthographicSize();
  const float halfWidth = halfHeight * static_cast<float>(screen.x) / static_cast<float>(screen.y);
  Transform& mark = _watermark->GetTransform();
  // The mark is a child of the camera, so its place is relative to the view's centre.
  const glm::vec3 local = mark.LocalPosition();
  mark.SetLocalPosition({halfWidth - _watermarkInset.x, -halfHeight + _watermarkInset.y, local.z});
}

std::vector<std::shared_ptr<RenderTexture>> FramesRecorder::Frames() const {
  std::vector<std::shared_ptr<RenderTexture>> pictures;
  for (const CapturedFrame& frame : _frames) pictures.push_back(frame._renderTexture);
  return pictures;
}

// Null before the first capture, after a Reset or when Grab gave no picture.
std::shared_ptr<RenderTexture> FramesRecorder::LastFrame() const {
  return _frames.empty() ? nullptr : _frames.back()._renderTexture;
}

}  // namespace korvath
