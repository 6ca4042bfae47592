#pragma once
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "level/WorldName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/support/AnimationCurve.h"

namespace korvath {

class CharacterController;
class GameObject;
class Rigidbody2D;

/// Moves the camera rig, the object the play-field camera hangs under. In a round it follows the hero: sideways
/// at a speed proportional to how far he is from his place on screen, vertically only when he leaves a height
/// band, and on Downhill ice by a rule of its own. Between rounds it rises to the tower's top, flies to the tower
/// and back for the helmet window, flies to an intro block and back, follows a falling hero for a moment and
/// repositions itself after a world teleport. Other features reach it through the level controller.
class CameraMover final : public Component {
 public:
  /// The flight to the hero tower has ended.
  static inline Event<> ZoomedIn;
  /// The flight back has ended.
  static inline Event<> ZoomedOut;

  Transform& CachedTransform() const { return GetTransform(); }
  glm::vec3 StartPosition{0, 0, 0};
  float Speed = 2;
  float CurSpeed = 0;
  /// The follow is off (hero dead, intro fly-by).
  bool _isGameOver = false;
  /// Above 0 while flying to an intro block.
  float IntroTimer = 0;
  /// How far the rig leads the hero horizontally.
  float DistDelta = 4;
  bool _zooming = false;
  bool _zoomingOut = false;
  float FollowSpeed = 3;

  void GameStart();
  void HeightCorrect() { _isHeightCor = true; }
  void StopVertCorrect() { _isHeightCor = false; }
  void WorldTeleport(WorldName teleportDestinationWorldName);
  /// Caches the current hero's body and transform.
  void SetRigidBody();
  void ShowIntroBlock(int introBlockNum);
  void ReturnToBegin() { _introGoBack = true; }
  void EndIntro();
  void ZoomToHero();
  void ZoomOutHero();
  void FalligDef();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void GameControllerOnReset();
  void CharacterControllerOnDied(CharacterController& hero);
  void CharacterControllerOnRevived(CharacterController& hero);
  void GameplayCameraOnOrientationChanged();

  void Follow(float dt);
  void StandardFollow();
  void SlidingFollow(float dt);
  void FallFollow(float dt);
  void IntroFlight(float dt);
  void IntroReturn(float dt);
  void HeightCorrection(float dt);
  bool IsPortrait() const;
  std::optional<glm::vec3> TowerTarget() const;
  glm::vec3 TowerTargetPosition() const;
  CharacterController* Hero() const;
  /// The spot point of the intro block on show, if any.
  GameObject* IntroSpot() const;

  Ref<Transform> _characterTransform;
  glm::vec3 _curPos{0, 0, 0};
  float _vertSpeed = 0;
  Ref<Rigidbody2D> _playerRigidBody;
  bool _introGoBack = false;
  float _heightDelta = 1.5f;
  float _heighCorrectDelta = 1;
  float _baseHeightDelta = 1.5f;
  float _baseHeightCorrectDelta = 1;
  float _tropicsHeightDelta = 1.5f;
  float _tropicsHeightCorrectDelta = 1;
  float _baseHightDelta = 0;
  float _baseDistDelta = 0;
  float _zoomTimer = 0;
  glm::vec3 _normal{0, 0, 0};
  float _speed = 0;
  float _zoomAccelearation = 0;
  float _zoomOutTimer = 0;
  bool _isFalling = false;
  float _fallFollowTimer = 0;
  /// The height of the road a fallen hero fell from, taken when his fall follow starts.
  std::optional<float> _fallenFrom;
  /// In the cave, the rig's fixed height when his fall follow started; a revive puts the rig back at it.
  std::optional<float> _caveHeight;
  AnimationCurve _fallFollofSpeed;
  bool _isHeightCor = false;
  bool _isRising = true;
  float _downhillHeightDelta = 2;
  glm::vec2 _slidingOffsetLandscape{6, 1};
  glm::vec2 _slidingOffsetPortrait{3, 1};
  glm::vec2 _slidingOffset{0, 0};
  glm::vec3 _followSpeed{0, 0, 0};
};

}  // namespace korvath
