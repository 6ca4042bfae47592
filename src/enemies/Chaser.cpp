/*
 * Moves a pursuer towards an offset from the hero by setting its position each frame. Update asks
 * SpeedCalculation for the step, which is either a movement or, within reach of the place, zero
 * together with a call to Hit. Hit raises _isHiting, which holds Update back until a delayed
 * callback lowers it.
 */
#include "enemies/Chaser.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/CoroutinesHolder.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(Chaser);

namespace {
constexpr float kReach = 0.3f;  // units from the target place at which it strikes
}  // namespace

void Chaser::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_targetOffset", _targetOffset);
  // ChasingSpeed relies on at least one entry: an empty list would give clamp an upper bound of -1
  // and leave nothing to index.
  fields("_chasingSpeedList", _chasingSpeedList).NotEmpty();
  fields("_hitTimer", _hitTimer).AtLeast(0);
}

void Chaser::Start() {
  _player = GameController::PlayerCharacter();
  if (_player) _targetTransform = &_player->GetTransform();
  _anim = GetComponent<Animator>();
  GameController::Reset.Add(this, &Chaser::OnGameReset);
}

void Chaser::OnDestroy() { GameController::Reset.Remove(this, &Chaser::OnGameReset); }

void Chaser::Update() {
  if (_isHiting || !_player || _player->IsDead) return;
  Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + SpeedCalculation());
}

float Chaser::ChasingSpeed() const {
  // The list is authored per phase; a phase past its end keeps the last speed.
  const int phase = std::clamp(GameController::Phase().Value(), 0, static_cast<int>(_chasingSpeedList.size()) - 1);
  return _chasingSpeedList[static_cast<size_t>(phase)];
}

glm::vec3 Chaser::SpeedCalculation() {
  _speed = {0, 0, 0};
  if (!_targetTransform || !_targetTransform->GetGameObject().ActiveInHierarchy()) return _speed;
  const glm::vec3 me = GetTransform().Position();
  const glm::vec3 hero = _targetTransform->Position();
  _curOffset = {me.x - hero.x, me.y - hero.y};
  if (glm::length(_curOffset - _targetOffset) < kReach) {
    Hit();
    return _speed;
  }
  const float step = ChasingSpeed() * Time::DeltaTime();
  // A larger x than wanted has no branch, so the pursuer then waits for the hero to move on, while
  // y is corrected both ways at a third of the speed. With a target of (-2, 1), a current offset
  // of (-5, 2) and a step of 0.3, the result is (0.3, -0.1).
  if (_curOffset.x < _targetOffset.x) _speed.x = step;
  if (_curOffset.y < _targetOffset.y) _speed.y = step / 3;
  if (_curOffset.y > _targetOffset.y) _speed.y = -step / 3;
  return _speed;
}

void Chaser::Hit() {
  _isHiting = true;
  if (_anim) _anim->Play("Hit", true);
  // The chaser may be destroyed before the time is up, so the callback checks a Ref.
  Ref<Chaser> self(this);
  CoroutinesHolder::Instance().AfterSeconds(_hitTimer, [self] {
    if (self) self->_isHiting = false;
  });
}

void Chaser::OnGameReset() { Destroy(GetGameObject()); }

}  // namespace korvath
