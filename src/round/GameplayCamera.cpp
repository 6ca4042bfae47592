/*
 * Drives the view in one of two ways each frame: while a round is started it can only grow,
 * otherwise the helmet zoom advances. UpdateCameraParams first picks the orientation settings,
 * which the sizing and zoom code reads through one shared pointer, so it has to run before a
 * default size is computed. A world change or round reset forces the default size and offset back
 * in. ZoomIn and ZoomOut only set the state and clear the timer; the movement happens in later
 * updates.
 */
#include "round/GameplayCamera.h"

#include <glm/common.hpp>

#include "core/ExtentionMethods.h"
#include "level/LevelController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/input/Screen.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/support/Log.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(GameplayCamera);

namespace {
constexpr float kRoundWidening = 0.5f;  // view half-height a second while a round runs
}

void GameplayCamera::Describe(Fields& fields) {
  fields("_camera", _camera);
  fields("_shakeVector", _shakeVector);
  fields("_shakeTimeout", _shakeTimeout).AtLeast(0);
  fields("_portraitMaxSize", _portraitMaxSize).Above(0);
  fields("_zoomTime", _zoomTime).Above(0).AtMost(1);
  fields("_portraitParams", _portraitParams);
  fields("_landscapeParams", _landscapeParams);
  fields("_skyBackground", _skyBackground).Optional();
}

void GameplayCamera::Awake() {
  MonoSingleton::Awake();
  LevelController::CurrentWorldName().Changed.Add(this, &GameplayCamera::WorldOnChanged);
  GameController::Reset.Add(this, &GameplayCamera::GameControllerOnReset);
}

void GameplayCamera::OnDestroy() {
  MonoSingleton::OnDestroy();
  // Both events are reached statically and don't belong to this object, so the handlers added in
  // Awake are taken off here.
  GameController::Reset.Remove(this, &GameplayCamera::GameControllerOnReset);
  LevelController::CurrentWorldName().Changed.Remove(this, &GameplayCamera::WorldOnChanged);
}

void GameplayCamera::Start() { UpdateCameraParams(false); }

void GameplayCamera::Update() {
  UpdateCameraParams(false);
  if (!_isShake) return;
  _shakeTimer += Time::DeltaTime();
  if (_shakeTimer > _shakeTimeout) {
    _isShake = false;
    _shakeTimer = 0;
    // Adds the offset to the current position instead of restoring a saved one, so movement made
    // during the hold is kept.
    SetPosition(Position() + _shakeVector);
  }
}

void GameplayCamera::WorldOnChanged(WorldName) { UpdateCameraParams(true); }
void GameplayCamera::GameControllerOnReset() { UpdateCameraParams(true); }

float GameplayCamera::OrthographicSize() const { return _camera->OrthographicSize(); }

void GameplayCamera::SetOrthographicSize(float size) {
  const float old = _camera->OrthographicSize();
  // The ratio needs the old size, so the sky is scaled before the camera is resized: going from 5
  // to 6 scales it by 1.2. An old size of 0 would divide by zero and is skipped.
  if (_skyBackground && old > 0) {
    Transform& sky = _skyBackground->GetTransform();
    sky.SetLocalScale(sky.LocalScale() * (size / old));
  }
  _camera->SetOrthographicSize(size);
}

glm::vec3 GameplayCamera::Position() const { return GetTransform().Position(); }
void GameplayCamera::SetPosition(glm::vec3 position) { GetTransform().SetPosition(position); }
glm::vec3 GameplayCamera::CameraOffset() const { return _camera->GetTransform().LocalPosition(); }
void GameplayCamera::SetCameraOffset(glm::vec3 offset) { _camera->GetTransform().SetLocalPosition(offset); }

float GameplayCamera::DefaultSizeNow() const {
  return _currentOrientationParams->DefaultSize()[LevelController::CurrentWorldName().Value()];
}

void GameplayCamera::UpdateCameraParams(bool force) {
  // A square window counts as landscape.
  const CameraOrientationParams* wanted = Screen::Width() < Screen::Height() ? &_portraitParams : &_landscapeParams;
  if (force || wanted != _currentOrientationParams) {
    // The first choice, made while the pointer is still null, doesn't raise OrientationChanged.
    const bool changed = wanted != _currentOrientationParams && _currentOrientationParams != nullptr;
    _currentOrientationParams = wanted;
    // Without force, a zoom in progress is left alone here; AdvanceZoom reads the new settings
    // each frame and blends between their values.
    if (_zoomState == ZoomState::ZoomedOut || force) {
      SetOrthographicSize(DefaultSizeNow());
      SetCameraOffset(_currentOrientationParams->Offset());
    }
    if (changed) ExtentionMethods::SafeInvoke(OrientationChanged);
  }
  if (GameController::isGameStarted) {
    GrowDuringRound();
    return;
  }
  AdvanceZoom();
}

void GameplayCamera::GrowDuringRound() {
  const float size = OrthographicSize();
  // At the default limit of 11, a view of 10 reaches it after two seconds. Nothing here narrows
  // the view again; a forced update does that.
  bool widen = IsPortrait() && size < _portraitMaxSize;
  if (LevelController::CurrentWorldName().Value() == WorldName::Downhill) {
    // The portrait and speed tests share one flag, so meeting both still widens by a single step.
    const CharacterController* hero = GameController::PlayerCharacter();
    if (hero && hero->Rigidbody &&
        size < _currentOrientationParams->DownhillSizeCurve().Evaluate(hero->Rigidbody->Velocity().x))
      widen = true;
  }
  if (widen) SetOrthographicSize(size + kRoundWidening * Time::DeltaTime());
}

void GameplayCamera::AdvanceZoom() {
  const CameraOrientationParams& params = *_currentOrientationParams;
  switch (_zoomState) {
    case ZoomState::ZoomedIn: SetCameraOffset(params.ZoomOffset()); return;
    case ZoomState::ZoomedOut: SetCameraOffset(params.Offset()); return;
    case ZoomState::ZoomingIn:
    case ZoomState::ZoomingOut: break;
  }
  _elapsedZoomTime += Time::DeltaTime();
  const bool in = _zoomState == ZoomState::ZoomingIn;
  const float fromSize = in ? DefaultSizeNow() : params.ZoomSize();
  const float toSize = in ? params.ZoomSize() : DefaultSizeNow();
  const glm::vec3 fromOffset = in ? params.Offset() : params.ZoomOffset();
  const glm::vec3 toOffset = in ? params.ZoomOffset() : params.Offset();
  if (_elapsedZoomTime < _zoomTime) {
    // With the default 0.8 seconds, 0.2 elapsed gives t = 0.25, a quarter of the way.
    const float t = _elapsedZoomTime / _zoomTime;
    SetOrthographicSize(fromSize + (toSize - fromSize) * t);
    SetCameraOffset(glm::mix(fromOffset, toOffset, t));
    return;
  }
  // Lands exactly on the end values, since the last frame rarely falls right on _zoomTime.
  SetOrthographicSize(toSize);
  SetCameraOffset(toOffset);
  _zoomState = in ? ZoomState::ZoomedIn : ZoomState::ZoomedOut;
}

void GameplayCamera::ZoomIn() {
  GameplayCamera& camera = Instance();
  if (camera._zoomState != ZoomState::ZoomedOut) {
    Log::Error("Failed to start zooming in while in state: {}", EnumText(camera._zoomState));
    return;
  }
  camera._elapsedZoomTime = 0;
  camera._zoomState = ZoomState::ZoomingIn;
}

void GameplayCamera::ZoomOut() {
  GameplayCamera& camera = Instance();
  if (camera._zoomState != ZoomState::ZoomedIn) {
    Log::Error("Failed to start zooming out while in state: {}", EnumText(camera._zoomState));
    return;
  }
  camera._elapsedZoomTime = 0;
  camera._zoomState = ZoomState::ZoomingOut;
}

void GameplayCamera::Shake() {
  GameplayCamera& camera = Instance();
  // Cancels the offset still held, so repeated shakes don't add up: from x = 0 the first leaves
  // -0.15, and a second goes back to 0 and then to -0.15 again.
  if (camera._isShake) camera.SetPosition(camera.Position() + camera._shakeVector);
  camera._shakeTimer = 0;
  camera._isShake = true;
  camera.SetPosition(camera.Position() - camera._shakeVector);
}

}  // namespace korvath
