#pragma once
#include <glm/vec3.hpp>

#include "core/MonoSingleton.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "round/CameraOrientationParams.h"

namespace korvath {

class Camera;
class SpriteRenderer;

/// Owns the play field's orthographic camera: picks the portrait or landscape settings by the window's shape,
/// sizes the view per world, widens it slowly during a round in portrait (and in Downhill with the hero's speed),
/// runs the helmet window's zoom between rounds and holds a short shake. The rig above it (`CameraMover`) moves it.
class GameplayCamera final : public MonoSingleton<GameplayCamera> {
 public:
  enum class ZoomState { ZoomedOut = 0, ZoomingIn = 1, ZoomingOut = 2, ZoomedIn = 3 };

  /// The orientation settings switched.
  static inline Event<> OrientationChanged;

  float OrthographicSize() const;
  /// Scales the sky picture with the view, then sets the size.
  void SetOrthographicSize(float size);
  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  /// The camera's local position inside the rig.
  glm::vec3 CameraOffset() const;
  void SetCameraOffset(glm::vec3 offset);
  bool IsPortrait() const { return _currentOrientationParams == &_portraitParams; }
  bool IsZoomed() const { return _zoomState == ZoomState::ZoomedIn; }
  ZoomState GetZoomState() const { return _zoomState; }

  /// From ZoomedOut only; any other state logs an error and changes nothing.
  static void ZoomIn();
  /// From ZoomedIn only.
  static void ZoomOut();
  /// Jumps by -`_shakeVector` and back after `_shakeTimeout`; a new shake restarts the hold.
  static void Shake();

  void UpdateCameraParams(bool force);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void WorldOnChanged(WorldName world);
  void GameControllerOnReset();
  float DefaultSizeNow() const;
  void GrowDuringRound();
  void AdvanceZoom();

  Ref<Camera> _camera;
  glm::vec3 _shakeVector{0.15f, 0.15f, 0};
  float _shakeTimeout = 0.1f;
  float _portraitMaxSize = 11;
  float _zoomTime = 0.8f;
  CameraOrientationParams _portraitParams;
  CameraOrientationParams _landscapeParams;
  Ref<SpriteRenderer> _skyBackground;
  const CameraOrientationParams* _currentOrientationParams = nullptr;  // one of the two fields above
  bool _isShake = false;
  float _shakeTimer = 0;
  ZoomState _zoomState = ZoomState::ZoomedOut;
  float _elapsedZoomTime = 0;
};

template <>
struct EnumNames<GameplayCamera::ZoomState> {
  static constexpr std::pair<const char*, GameplayCamera::ZoomState> values[] = {
      {"ZoomedOut", GameplayCamera::ZoomState::ZoomedOut},
      {"ZoomingIn", GameplayCamera::ZoomState::ZoomingIn},
      {"ZoomingOut", GameplayCamera::ZoomState::ZoomingOut},
      {"ZoomedIn", GameplayCamera::ZoomState::ZoomedIn},
  };
};

}  // namespace korvath
