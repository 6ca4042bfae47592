#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "core/MonoSingleton.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Camera;
class GameObject;
class RenderTexture;

/// One grabbed frame. The picture is shared: whoever still shows it keeps it alive.
struct CapturedFrame {
  std::shared_ptr<RenderTexture> _renderTexture;
  float FrameCaptureTimeOffset = 0;
};

/// Grabs what the gameplay camera draws, for the game-over screen and the share window to play back.
///
/// It sits on the camera's object and is enabled only between `TakeScreenshot` and the camera's next picture,
/// which comes every frame, drawn or not, so a capture always calls back. It keeps the frames of the last
/// capture (one), and every capture lets the earlier ones go. A watermark asked for is switched on for the grab
/// alone. Each round's end is captured, with the watermark.
class FramesRecorder final : public MonoSingleton<FramesRecorder> {
 public:
  enum class State { TakingScreenshot = 0, Idle = 1 };
  using Callback = std::function<void()>;

  /// Grabs the next picture, then calls `takeScreenshotCallback` (when given). Asked again before the grab, both
  /// callbacks run after it.
  void TakeScreenshot(Callback takeScreenshotCallback, bool showWaterMark);
  /// The queued frames' pictures, oldest first; a new list that the caller owns.
  std::vector<std::shared_ptr<RenderTexture>> Frames() const;
  /// The newest picture, or none before the first grab (or when there was nothing to grab from).
  std::shared_ptr<RenderTexture> LastFrame() const;
  /// Seconds a played-back frame stays.
  float FrameTime() const { return _frameTime; }
  void SetFrameTime(float seconds) { _frameTime = seconds; }
  State CurrentState() const { return _state; }

  void Reset();
  void ClearMemory();
  void Stop() { _state = State::Idle; }

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CameraOnRendered(Camera& camera);
  void GameControllerOnRoundFinished();
  Camera* OwnCamera();
  /// Puts the watermark in the view's bottom right corner, `_watermarkInset` in from both edges.
  void PlaceWatermark();

  int _portraitHeight = 720;
  int _framesPerSecond = 10;
  float _recordLength = 3;
  Ref<GameObject> _watermark;
  glm::vec2 _watermarkInset{1, 1};
  std::deque<CapturedFrame> _frames;
  int _maxFramesCount = 0;
  float _lastProcessedFrameTimestamp = 0;
  int _width = 0;
  int _height = 0;
  State _state = State::Idle;
  Callback _takeScreenshotCallback;
  float _frameTime = 0.1f;
};

}  // namespace korvath
