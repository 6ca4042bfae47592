#include "round/CameraMover.h"

#include <algorithm>
#include <cmath>

#include "level/LevelBlock.h"
#include "level/LevelController.h"
#include "level/tower/HeroTower.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/input/Screen.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/GameplayCamera.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(CameraMover);

namespace {
constexpr float kRiseSpeed = 3;  // up to the tower's top between rounds
constexpr float kRiseAboveTower = 1.4f;
constexpr float kCatchUpSpeed = 4;  // back into the height band from below
constexpr float kHiddenCatchUpSpeed = 10;
constexpr float kIntroGain = 2.5f;
constexpr float kIntroFlightTime = 5;  // at most, to the intro block
constexpr float kIntroStop = 2;        // the pause starts this short of the spot point
constexpr float kFlightTime = 1;       // seconds to the tower and back
constexpr float kTowerHeightDelta = 8;
constexpr float kTowerDistDelta = 0.6f;
// A fallen hero's view goes down no further than leaves the ground he fell from this many half-heights of the
// view above its centre, a quarter of the screen from the top: the game over shows the road and the pit.
constexpr float kFallRimAboveCentre = 0.5f;
constexpr float kFallSettleRate = 5;  // the share of the way back up to that limit the view makes a second
// How high above the first block's ground a world teleport puts the rig. In the cave the rig never moves
// vertically after that, so it stays this high above the cave floor.
constexpr float kVolcanoRigAboveFloor = 0.5f;
constexpr float kAdventureRigAboveFloor = 3;
}  // namespace

void CameraMover::Describe(Fields& fields) {
  fields("Speed", Speed);
  fields("FollowSpeed", FollowSpeed).Above(0);
  fields("DistDelta", DistDelta);
  fields("_baseHeightDelta", _baseHeightDelta).AtLeast(0);
  fields("_baseHeightCorrectDelta", _baseHeightCorrectDelta);
  fields("_tropicsHeightDelta", _tropicsHeightDelta).AtLeast(0);
  fields("_tropicsHeightCorrectDelta", _tropicsHeightCorrectDelta);
  fields("_downhillHeightDelta", _downhillHeightDelta).AtLeast(0);
  fields("_fallFollofSpeed", _fallFollofSpeed);
  fields("_slidingOffsetLandscape", _slidingOffsetLandscape);
  fields("_slidingOffsetPortrait", _slidingOffsetPortrait);
}

void CameraMover::Awake() {
  GameController::Reset.Add(this, &CameraMover::GameControllerOnReset);
  GameplayCamera::OrientationChanged.Add(this, &CameraMover::GameplayCameraOnOrientationChanged);
  CharacterController::Died.Add(this, &CameraMover::CharacterControllerOnDied);
  CharacterController::Revived.Add(this, &CameraMover::CharacterControllerOnRevived);
}

void CameraMover::OnDestroy() {
  GameController::Reset.Remove(this, &CameraMover::GameControllerOnReset);
  GameplayCamera::OrientationChanged.Remove(this, &CameraMover::GameplayCameraOnOrientationChanged);
  CharacterController::Died.Remove(this, &CameraMover::CharacterControllerOnDied);
  CharacterController::Revived.Remove(this, &CameraMover::CharacterControllerOnRevived);
}

void CameraMover::Start() {
  CurSpeed = Speed;
  StartPosition = GetTransform().Position();
  _heightDelta = _baseHeightDelta;
  _heighCorrectDelta = _baseHeightCorrectDelta;
}

bool CameraMover::IsPortrait() const { return GameplayCamera::Instance().IsPortrait(); }

std::optional<glm::vec3> CameraMover::TowerTarget() const {
  const HeroTower* tower = HeroTower::Current();
  if (!tower) return std::nullopt;
  if (const Transform* top = tower->CameraTargetTransform()) return top->Position();
  return std::nullopt;
}

glm::vec3 CameraMover::TowerTargetPosition() const { return TowerTarget().value_or(StartPosition); }

void CameraMover::Update() {
  const float dt = Time::DeltaTime();
  const CharacterController* hero = Hero();
  if (!_isGameOver) {
    Follow(dt);
  } else if (hero && hero->Sliding && hero->IsDead) {
    _followSpeed *= 0.94f;  // a dead sliding hero: the view coasts to a stop
    GetTransform().SetPosition(GetTransform().Position() + _followSpeed * dt);
  } else if (_isFalling && hero && !hero->Sliding && hero->IsDead) {
    FallFollow(dt);
  }
  if (IntroTimer > 0) IntroFlight(dt);
  if (_introGoBack) IntroReturn(dt);
  if (_isHeightCor) HeightCorrection(dt);
}

void CameraMover::Follow(float dt) {
  Transform& rig = GetTransform();
  _curPos = rig.Position();
  if (_characterTransform) {
    if (const CharacterController* hero = Hero(); hero && hero->Sliding) {
      SlidingFollow(dt);
      return;
    }
    StandardFollow();
  }
  if (_zooming) {
    _zoomTimer += dt;
    _speed += _zoomAccelearation * dt;
    rig.SetPosition(_curPos + _normal * dt * _speed);
    if (_zoomTimer >= kFlightTime) {
      _zooming = false;
      _zoomTimer = 0;
      _speed = 0;
      if (UIController* director = UIController::Instance()) director->ShowArmor();
      ZoomedIn.Invoke();
    }
  } else {
    rig.SetPosition(_curPos + glm::vec3(CurSpeed, _vertSpeed, 0) * dt);
  }
  if (_zoomingOut) {
    _zoomOutTimer += dt;
    _speed += _zoomAccelearation * dt;
    rig.SetPosition(_curPos - _normal * dt * _speed);
    if (_zoomOutTimer >= kFlightTime) {
      _zoomingOut = false;
      _zoomOutTimer = 0;
      _speed = 0;
      _zoomTimer = 0;
      _heightDelta = _baseHightDelta;
      if (UIController* director = UIController::Instance()) director->ShowStartMenu();
      ZoomedOut.Invoke();
    }
  }
}

void CameraMover::StandardFollow() {
  const glm::vec3 hero = _characterTransform->Position();
  const glm::vec3 rig = GetTransform().Position();
  const float ahead = hero.x - rig.x;
  CurSpeed = ahead == -DistDelta ? Speed : FollowSpeed * (ahead + DistDelta);

  const bool volcano = LevelController::CurrentWorldName().Value() == WorldName::Volcano;
  if (_isRising && !volcano) {
    const std::optional<glm::vec3> tower = TowerTarget();
    if (!tower || rig.y >= tower->y + kRiseAboveTower)
      _isRising = false;
    else
      _vertSpeed = kRiseSpeed;
    return;
  }
  const float e = hero.y + _heighCorrectDelta - rig.y;
  if (std::abs(e) > _heightDelta && !volcano) {
    if (e > 0) {
      _vertSpeed = _characterTransform->GetGameObject().ActiveInHierarchy() ? kCatchUpSpeed : kHiddenCatchUpSpeed;
    } else {
      const float fall = _playerRigidBody ? _playerRigidBody->Velocity().y : 0;
      _vertSpeed = fall < 0 ? fall : -kCatchUpSpeed;
    }
  } else {
    _vertSpeed = 0;
  }
}

void CameraMover::SlidingFollow(float dt) {
  const glm::vec2 o = _slidingOffset = IsPortrait() ? _slidingOffsetPortrait : _slidingOffsetLandscape;
  const glm::vec3 h = _characterTransform->Position();
  const glm::vec3 c = GetTransform().Position();
  const glm::vec2 v = _playerRigidBody ? _playerRigidBody->Velocity() : glm::vec2(0);
  const CharacterController* hero = Hero();
  const bool dashing = hero && hero->IsDashing;
  if (c.x < h.x + o.x && !dashing)
    CurSpeed = v.x + (o.x + h.x - c.x);
  else if (c.x > h.x + o.x + 2)
    CurSpeed = v.x - (c.x - h.x + o.x + 2);
  else if (!dashing)
    CurSpeed = v.x;
  if (c.y > h.y + o.y)
    _vertSpeed = v.y - std::abs(o.y + h.y - c.y);
  else if (c.y < h.y + o.y - 2)
    _vertSpeed = v.y + std::abs(c.y - h.y + o.y - 2);
  else
    _vertSpeed = v.y;
  _followSpeed = glm::vec3(CurSpeed, _vertSpeed, 0);
  GetTransform().SetPosition(c + _followSpeed * dt);
}

void CameraMover::FallFollow(float dt) {
  _fallFollowTimer += dt;
  const glm::vec2 v = _playerRigidBody ? _playerRigidBody->Velocity() : glm::vec2(0);
  const float vy = v.y * 1.3f * _fallFollofSpeed.Evaluate(_fallFollowTimer);
  const glm::vec3 at = GetTransform().Position();
  glm::vec3 to = at + glm::vec3(v.x, vy, 0) * dt;
  if (_fallenFrom) {
    const GameplayCamera& camera = GameplayCamera::Instance();
    const float lowest = *_fallenFrom - camera.CameraOffset().y - kFallRimAboveCentre * camera.OrthographicSize();
    // Lower already (the follow went down with him while he fell alive), the view settles back up to it.
    to.y = std::max(to.y, at.y < lowest ? at.y + (lowest - at.y) * std::min(1.0f, kFallSettleRate * dt) : lowest);
  }
  GetTransform().SetPosition(to);
  if (_fallFollowTimer >= 1) {
    _fallFollowTimer = 0;
    _isFalling = false;
  }
}

void CameraMover::FalligDef() {
  _isFalling = true;
  // The road he fell from. In the cave it is the floor the rig keeps its fixed height above, whatever sinking slab
  // or drifting rock he last stood on; elsewhere the rig follows him within a band, so its height says little,
  // and the road is where he last landed.
  if (LevelController::CurrentWorldName().Value() == WorldName::Volcano) {
    _caveHeight = GetTransform().Position().y;
    _fallenFrom = *_caveHeight - kVolcanoRigAboveFloor;
  } else if (const CharacterController* hero = Hero()) {
    _fallenFrom = hero->LandingHeight();
  } else {
    _fallenFrom.reset();
  }
}

void CameraMover::IntroFlight(float dt) {
  Transform& rig = GetTransform();
  _curPos = rig.Position();
  LevelController& level = LevelController::Instance();
  const GameObject* spot = IntroSpot();
  const float spotX = spot ? spot->GetTransform().Position().x : _curPos.x;
  CurSpeed = (spotX - _curPos.x) * kIntroGain;
  IntroTimer -= dt;
  rig.SetPosition(_curPos + glm::vec3(CurSpeed, _vertSpeed, 0) * dt);
  if (spotX - rig.Position().x >= kIntroStop) return;
  if (UIController* ui = UIController::Instance()) {
    ui->IntroPause();
    if (level._introBlockN > 0) ui->ShowCustomShareButton();
  }
  if (level._introBlockN > 0) GameController::SetIsGoButtonActive(true);
  level._introBlockN = 0;
  CurSpeed = 0;
  GameController::Instance().IsIntroPause = true;
  IntroTimer = 0;
}

GameObject* CameraMover::IntroSpot() const {
  const LevelBlock* block = LevelController::Instance().IntroBlock.Get();
  return block ? block->SpotPoint.Get() : nullptr;
}

void CameraMover::IntroReturn(float dt) {
  if (!_characterTransform) return;
  Transform& rig = GetTransform();
  _curPos = rig.Position();
  const float heroX = _characterTransform->Position().x;
  CurSpeed = (heroX - _curPos.x) * kIntroGain;
  rig.SetPosition(_curPos + glm::vec3(CurSpeed, _vertSpeed, 0) * dt);
  if (rig.Position().x - heroX < 4) {
    EndIntro();
    _introGoBack = false;
    CurSpeed = 0;
  }
}

void CameraMover::HeightCorrection(float dt) {
  Transform& rig = GetTransform();
  _curPos = rig.Position();
  if (_curPos.y > -0.95f)
    rig.SetPosition(_curPos - glm::vec3(0, dt, 0));
  else if (_curPos.y < -1.05f)
    rig.SetPosition(_curPos + glm::vec3(0, dt, 0));
  else
    _isHeightCor = false;
}

void CameraMover::GameStart() {
  DistDelta = IsPortrait() ? 4 : 6;
  _isRising = false;
}

void CameraMover::GameControllerOnReset() {
  _heightDelta = _baseHeightDelta;
  _heighCorrectDelta = _baseHeightCorrectDelta;
  DistDelta = IsPortrait() ? 1.5f : 4;
  _isRising = true;
  _isGameOver = false;
  _fallenFrom.reset();
  _caveHeight.reset();
  if (!GameController::Instance().IsTutorial) GetTransform().SetPosition(StartPosition);
}

void CameraMover::GameplayCameraOnOrientationChanged() {
  const bool portrait = IsPortrait();
  FollowSpeed = portrait ? 5 : 3;
  if (GameplayCamera::Instance().IsZoomed()) {
    GetTransform().SetPosition(TowerTargetPosition());
    DistDelta = kTowerDistDelta;
    _baseDistDelta = portrait ? 4 : 6;
    return;
  }
  if (_characterTransform) {
    const glm::vec3 rig = GetTransform().Position();
    GetTransform().SetPosition({_characterTransform->Position().x + 2, rig.y, 2});
  }
  if (GameController::isGameStarted)
    DistDelta = portrait ? 4 : 6;
  else
    DistDelta = portrait ? 1.5f : 4;
}

void CameraMover::WorldTeleport(WorldName destination) {
  if (const LevelBlock* block = LevelController::Instance().CurrentBlock.Get()) {
    Transform& rig = GetTransform();
    const glm::vec3 at = rig.Position();
    const glm::vec3 origin = block->GetTransform().Position();
    if (destination == WorldName::Summerland) {
      const glm::vec3 spot = block->SpotPoint ? block->SpotPoint->GetTransform().Position() : origin;
      rig.SetPosition({spot.x - 3, spot.y + 0.5f, at.z});
    } else {
      const float above = destination == WorldName::Volcano ? kVolcanoRigAboveFloor : kAdventureRigAboveFloor;
      rig.SetPosition({at.x, origin.y + above, at.z});
    }
  }
  switch (destination) {
    case WorldName::Tropics:
      _heightDelta = _tropicsHeightDelta;
      _heighCorrectDelta = _tropicsHeightCorrectDelta;
      break;
    case WorldName::Downhill:
      _heightDelta = _downhillHeightDelta;
      _heighCorrectDelta = _tropicsHeightCorrectDelta;
      break;
    default: break;
  }
}

void CameraMover::SetRigidBody() {
  CharacterController* hero = Hero();
  _playerRigidBody = hero ? hero->Rigidbody.Get() : nullptr;
  _characterTransform = hero ? &hero->GetTransform() : nullptr;
  // The first launch's hero starts on the tutorial block, far from the start block the view waits at: on a tall
  // screen, whose narrow view would glide there for seconds with him and his first hint out of sight, the view
  // starts where it follows him. (On a wide one the glide has him in view within a moment.)
  if (_characterTransform && GameController::Instance().IsTutorial && Screen::IsPortrait()) {
    const glm::vec3 at = GetTransform().Position();
    GetTransform().SetPosition({_characterTransform->Position().x + DistDelta, at.y, at.z});
  }
}

void CameraMover::ShowIntroBlock(int) {
  _isGameOver = true;
  _vertSpeed = 0;
  IntroTimer = kIntroFlightTime;
  if (const GameObject* spot = IntroSpot()) {
    Transform& rig = GetTransform();
    const glm::vec3 at = rig.Position();
    rig.SetPosition({at.x, spot->GetTransform().Position().y, at.z});
  }
}

void CameraMover::EndIntro() {
  LevelController::Instance().EndIntro();
  _isGameOver = false;
}

void CameraMover::ZoomToHero() {
  if (UIController* director = UIController::Instance(); director && !director->IsUiActive) return;
  _isRising = false;
  _zooming = true;
  _baseDistDelta = DistDelta;
  _baseHightDelta = _heightDelta;
  _heightDelta = kTowerHeightDelta;
  const glm::vec3 d = TowerTargetPosition() - _curPos;
  const float l = std::sqrt(d.x * d.x + d.y * d.y);
  _zoomAccelearation = 2 * l;
  _normal = l > 0 ? d / l : glm::vec3(0);
  DistDelta = kTowerDistDelta;
}

void CameraMover::ZoomOutHero() {
  DistDelta = _baseDistDelta;
  _zoomingOut = true;
}

void CameraMover::CharacterControllerOnDied(CharacterController&) {
  if (_isGameOver) return;
  _isGameOver = true;
  CurSpeed = 0;
}

void CameraMover::CharacterControllerOnRevived(CharacterController&) {
  _isGameOver = false;
  // The cave's view never follows him up or down: one that went down with his fall comes back to its height.
  if (_caveHeight && LevelController::CurrentWorldName().Value() == WorldName::Volcano) {
    const glm::vec3 at = GetTransform().Position();
    GetTransform().SetPosition({at.x, *_caveHeight, at.z});
  }
  _caveHeight.reset();
}

CharacterController* CameraMover::Hero() const { return GameController::PlayerCharacter(); }

}  // namespace korvath
