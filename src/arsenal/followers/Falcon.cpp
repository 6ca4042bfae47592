/*
 * Steers the falcon by its own speed: each frame it either dives level at the attack speed or
 * accelerates toward a place beside its owner. A dash of the owner starts the dive by filling
 * _attackTimer, which Update then runs down; _curShotCooldown counts the dashes that must pass
 * before the next one. Contacts work apart from both and attack any live monster touched.
 */
#include "arsenal/followers/Falcon.h"

#include "arsenal/followers/FollowerTargets.h"
#include "core/data/GameDataSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(Falcon);

namespace {
// The second height test aims this much above the target: the falcon keeps to a band over the hero's head.
constexpr float kHeightBias = 1.4f;
}  // namespace

void Falcon::Describe(Fields& fields) {
  Follower::Describe(fields);
  fields("_maxSpeed", _maxSpeed).Above(0);
  fields("_acceleration", _acceleration).Above(0);
  fields("_distDelta", _distDelta).AtLeast(0);
  fields("_hightDelta", _hightDelta).AtLeast(0);
  fields("_followSpeed", _followSpeed).AtLeast(0);
  fields("_vertSpeed", _vertSpeed).AtLeast(0);
  fields("_offset", _offset);
  fields("_shotCooldown", _shotCooldown).AtLeast(0);
  fields("_attackTime", _attackTime).AtLeast(0);
  fields("_attackSpeed", _attackSpeed);
  fields("_shotSound", _shotSound).Optional();
}

// Without a hero the falcon stays where it is. The depth set here lasts, since Update carries the
// current z over in both of its moves.
void Falcon::ResetPosition() {
  const CharacterController* hero = GameController::PlayerCharacter();
  if (!hero) return;
  const glm::vec3 at = hero->GetTransform().Position() + glm::vec3(-2, 0.5f, 0);
  GetTransform().SetPosition({at.x, at.y, kStartDepth});
}

// Moves the speed one whole step toward the target and leaves it alone once equal or at the limit.
// The tests come before the step, so the result can pass either by less than a step: 19.8 with
// limit 20 and step 0.64 becomes 20.44.
float Falcon::Approach(float speed, float target, float step, float limit) {
  if (speed < target && speed < limit) return speed + step;
  if (speed > target && speed > -limit) return speed - step;
  return speed;
}

void Falcon::Update() {
  if (IsStopped()) return;
  _curPos = GetTransform().Position();
  const CharacterController* owner = Owner();
  if (!owner) return;
  const float dt = Time::DeltaTime();
  if (_attackTimer > 0) {
    _attackTimer -= dt;
    // The dive speed is kept as the current speed, so the chase after the dive starts from it and
    // changes by acceleration instead of jumping. The vertical speed restarts from zero.
    _curSpeed = _attackSpeed;
    _curVertSpeed = 0;
    GetTransform().SetPosition({_curPos.x + _attackSpeed * dt, _curPos.y, _curPos.z});
    return;
  }
  _target = owner->GetTransform().Position() + _offset;
  const float dx = _target.x - _curPos.x, dy = _target.y - _curPos.y;
  // The wanted speed grows with the distance: 2 units off at _followSpeed 3 asks for 6. Within
  // _distDelta it is 0, so the falcon brakes instead of chasing tiny offsets.
  _targetSpeed = (dx > _distDelta || -dx > _distDelta) ? dx * _followSpeed : 0;
  if (_curPos.y - _target.y > _hightDelta || (_target.y + kHeightBias) - _curPos.y > _hightDelta)
    _targetVertSpeed = dy * _vertSpeed;
  else
    _targetVertSpeed = 0;
  _curSpeed = Approach(_curSpeed, _targetSpeed, _acceleration * dt, _maxSpeed);
  _curVertSpeed = Approach(_curVertSpeed, _targetVertSpeed, _acceleration * dt, _maxSpeed);
  GetTransform().SetPosition({_curPos.x + _curSpeed * dt, _curPos.y + _curVertSpeed * dt, _curPos.z});
}

void Falcon::CharacterControllerOnDashed(CharacterController& hero) {
  // The base handler clears the stopped state of a following falcon; without that, Update would
  // return before it reached the dive.
  Follower::CharacterControllerOnDashed(hero);
  if (!IsOwner(hero)) return;
  // The cooldown is counted in dashes, not in seconds. With _shotCooldown 2, the first dash dives,
  // the second and third only count down to 1 and 0, and the fourth dives again.
  if (_curShotCooldown > 0) {
    --_curShotCooldown;
    return;
  }
  _attackTimer = _attackTime;
  if (_shotSound && !GameData::Settings::IsSoundsTurnedOff())
    if (auto* audio = GetComponent<AudioSource>()) audio->PlayOneShot(*_shotSound);
  _curShotCooldown = _shotCooldown;
}

void Falcon::OnTriggerEnter2D(Collider2D& other) {
  if (Monster* monster = FollowerTargets::LiveMonsterOf(other)) Attack(monster);
}

}  // namespace korvath
