/*
 * Flies a familiar after its target, times its shots and turns their hits into damage for the
 * spell. Initialize links it to the hero or to the familiar before it, and Update steers it each
 * frame. The shot timer calls Shot, whose projectile reports a monster back to the familiar's
 * Attack, and a hit there may start a volley. `_stopped` ties these together: a dash or a volley
 * opens it, a regular shot closes it.
 */
#include "arsenal/spells/familiars/FlyingFollower.h"

#include "arsenal/spells/Scroll.h"
#include "arsenal/spells/SpellTargets.h"
#include "core/CoroutinesHolder.h"
#include "level/LevelController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameplayCamera.h"

namespace korvath {

namespace {
constexpr float kRaisedGoal = 1.4f;  // it climbs toward a goal this much higher than where it sinks to
}  // namespace

void FlyingFollower::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_distDelta", _distDelta);
  fields("_chainOffset", _chainOffset);
  fields("_followSpeed", _followSpeed);
  fields("_vertSpeed", _vertSpeed);
  fields("_hightDelta", _hightDelta);
  fields("_acceleration", _acceleration).Above(0);
  fields("_projectilePref", _projectilePref).Optional();
  fields("_shotCooldown", _shotCooldown).Above(0);
  fields("_ultimateCooldown", _ultimateCooldown);
  fields("_ultimateShotsNum", _ultimateShotsNum);
  fields("_ultimateShotCooldown", _ultimateShotCooldown);
  fields("_shotSound", _shotSound).Optional();
  fields("_hitSound", _hitSound).Optional();
  fields("_maxSpeed", _maxSpeed).Above(0);
}

void FlyingFollower::Initialize(CharacterController& owner, Scroll& scroll, int followerIndex) {
  _owner = &owner;
  _scroll = &scroll;
  _followerIndex = followerIndex;
  // Places count from one while the list counts from zero: familiar 1 follows the hero, and
  // familiar 3 follows list element 1, which is the second. If no one is found there, the target
  // stays empty and Update does not move the familiar.
  if (followerIndex <= 1) {
    _targetTransform = owner.CachedTransform() ? owner.CachedTransform() : &owner.GetTransform();
  } else if (static_cast<size_t>(followerIndex - 2) < owner.FlyingFollowers.size()) {
    // The one appended just before it; it caches its transform on its start, which may not have come yet.
    if (FlyingFollower* before = owner.FlyingFollowers[static_cast<size_t>(followerIndex - 2)].Get())
      _targetTransform = &before->GetTransform();
  }
  if (!_listening) CharacterController::Dashed.Add(this, &FlyingFollower::CharacterControllerOnDashed);
  _listening = true;
}

void FlyingFollower::CharacterControllerOnDashed(CharacterController& hero) {
  // Every follower hears each hero's dash and must pick out its owner's.
  if (_owner && _owner.Get() == &hero) _stopped = false;
}

void FlyingFollower::Start() {
  StartFlying();
  StartShotTimer();
}

void FlyingFollower::StartFlying() {
  _transform = &GetTransform();
  _audioSource = GetComponent<AudioSource>();
}

void FlyingFollower::StartShotTimer() {
  Ref<FlyingFollower> self(this);
  // Runs once; Shot with `repeat` set starts it again. The Ref turns a late call into nothing when
  // the familiar is gone.
  CoroutinesHolder::AfterSeconds(_shotTimer, _shotCooldown, [self] {
    if (self) self->Shot(true, false);
  });
}

void FlyingFollower::OnDestroy() {
  CoroutinesHolder::Stop(_shotTimer);
  if (_listening) CharacterController::Dashed.Remove(this, &FlyingFollower::CharacterControllerOnDashed);
  _listening = false;
}

void FlyingFollower::Update() {
  if (LevelController::CurrentWorldName().Value() == WorldName::Downhill) {
    // Stopped for good: the shot timer is not started again when the world changes.
    _stopped = true;
    CoroutinesHolder::Stop(_shotTimer);
    // Leaves before the movement too, so the familiar hangs where it was.
    return;
  }
  const float dt = Time::DeltaTime();
  _curUltimateTimer += dt;
  if (!_owner || !_targetTransform) return;
  const glm::vec3 position = GetTransform().Position();
  const glm::vec3 target = _targetTransform->Position() + _chainOffset;
  const float dx = target.x - position.x;
  // Within `_distDelta` of the target the wanted speed is zero, which keeps the familiar from
  // trembling around it. With the defaults, 2 units away asks for a speed of 6, and 0.3 units away
  // for 0.
  if (dx > _distDelta || -dx > _distDelta) {
    _targetSpeed = dx * _followSpeed;
  } else {
    _targetSpeed = 0;
    _accelTime = 0;
  }
  const float dy = target.y - position.y;
  _targetVertSpeed = (-dy > _hightDelta || target.y + kRaisedGoal - position.y > _hightDelta) ? dy * _vertSpeed : 0;
  // Speeds move toward the wanted ones by this fixed amount a frame rather than jumping: an
  // acceleration of 40 at 0.02 s gives 0.8. The limit is tested before the step is added, so a
  // speed can end up to one step beyond `_maxSpeed`.
  const float step = _acceleration * dt;
  if (_curSpeed < _targetSpeed && _curSpeed < _maxSpeed)
    _curSpeed += step;
  else if (_curSpeed > _targetSpeed && _curSpeed > -_maxSpeed)
    _curSpeed -= step;
  if (_curVertSpeed < _targetVertSpeed && _curVertSpeed < _maxSpeed)
    _curVertSpeed += step;
  else if (_curVertSpeed > _targetVertSpeed && _curVertSpeed > -_maxSpeed)
    _curVertSpeed -= step;
  _newX = position.x + _curSpeed * dt;
  _newY = position.y + _curVertSpeed * dt;
  // Depth is kept; only x and y follow the target.
  GetTransform().SetPosition({_newX, _newY, position.z});
}

void FlyingFollower::Shot(bool repeat, bool ultimate) {
  // Started before the gate is tested, otherwise the first tick without a dash would end the
  // regular shots.
  if (repeat) StartShotTimer();
  if (_stopped) return;
  if (_projectilePref) {
    FollowerProjectile& shot = Instantiate(*_projectilePref, GetTransform().Position());
    shot.GetTransform().SetRotation(0);
    shot.Initialize(*this, ultimate);
  }
  // Heard even when no projectile prefab is set, but not when the gate is closed.
  PlayShotSound();
  if (repeat) _stopped = true;
}

void FlyingFollower::PlayShotSound() const { SpellTargets::PlayOnce(_audioSource.Get(), _shotSound.Get()); }

// Opens the gate for the volley, whose 5 default shots come 0.15 to 0.75 s from now. They are not
// held in `_shotTimer`, so OnDestroy does not stop them; the Ref check in each callback does that
// work.
void FlyingFollower::Ultimate() {
  _stopped = false;
  Ref<FlyingFollower> self(this);
  for (int i = 1; i <= _ultimateShotsNum; ++i)
    CoroutinesHolder::Instance().AfterSeconds(static_cast<float>(i) * _ultimateShotCooldown, [self] {
      if (self) self->Shot(false, true);
    });
  // Hits of this volley find the timer low and do not start the next one until `_ultimateCooldown`
  // has passed again.
  _curUltimateTimer = 0;
}

// The shake and the hit sound come with every call, the damage only while both the spell and its
// owner exist.
void FlyingFollower::Attack(Monster& monster) {
  GameplayCamera::Shake();
  Scroll* spell = _scroll.Get();
  if (spell && spell->Owner())
    monster.ReceiveDamage(&spell->Owner()->GetGameObject(), WeaponType::None, spell->Damage());
  SpellTargets::PlayOnce(_audioSource.Get(), _hitSound.Get());
  // Tested after the damage: a killing hit is counted by the spell and never starts a volley, even
  // when one is due.
  if (monster.IsDead) {
    if (spell) spell->Kill();
  } else if (_curUltimateTimer >= _ultimateCooldown) {
    Ultimate();
  }
}

void FollowerProjectile::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_lifeTime", _lifeTime).Above(0);
  fields("_force", _force);
}

// Only remembers the familiar and sets the time limit. It gives no push, so a projectile that
// keeps this version stays where it was made.
void FollowerProjectile::Initialize(FlyingFollower& follower, bool /*isUltimate*/) {
  _follower = &follower;
  Destroy(GetGameObject(), _lifeTime);
}

void FollowerProjectile::Push(float lift) {
  if (auto* body = GetComponent<Rigidbody2D>()) body->AddForce({_force.x, _force.y + lift});
}

void FollowerProjectile::Attack(Monster& monster) {
  // The familiar holds the spell and the ultimate timer, so a shot that outlives it hurts nobody.
  if (_follower) _follower->Attack(monster);
}

void FollowerProjectile::OnTriggerEnter2D(Collider2D& other) {
  if (Monster* monster = SpellTargets::MonsterOf(other.GetGameObject()); monster && !monster->IsDead) Attack(*monster);
}

void SpentShot::Initialize(FlyingFollower& follower, bool isUltimate) {
  // A volley shot gets a random lift between -100 and 100: with the default force, a lift of 50
  // pushes it by 600 across and 50 up. Regular shots, and volleys with the spread turned off, get
  // 0.
  Push(_spreadInVolley && isUltimate ? static_cast<float>(Random::Range(-100, 100)) : 0);
  FollowerProjectile::Initialize(follower, isUltimate);
}

void SpentShot::Attack(Monster& monster) {
  if (DestroyPending()) return;  // spent already on another monster met in the same step
  FollowerProjectile::Attack(monster);
  Destroy(GetGameObject());
}

}  // namespace korvath
