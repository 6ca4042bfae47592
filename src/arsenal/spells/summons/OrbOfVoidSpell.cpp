/*
 * Creates an orb with the spell and destroys it with the spell, while the orb steers itself after
 * the hero every frame. Initialize gives the orb its hero and passes the spell on to the sparks,
 * which is what lets them deal damage. The orb moves by setting its position directly; a spark
 * with a body is pushed once by a force and then left to physics.
 */
#include "arsenal/spells/summons/OrbOfVoidSpell.h"

#include "arsenal/spells/SpellTargets.h"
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

KORVATH_COMPONENT(OrbOfVoidSpell);
KORVATH_COMPONENT(OrbOfVoidCenter);
KORVATH_COMPONENT(OrbOfVoidBody);
KORVATH_COMPONENT(Spark);

namespace {
constexpr glm::vec3 kOrbOffset{0, 0.5f, 0};
constexpr float kRaisedGoal = 1.4f;  // it rises toward a goal this much higher than where it sinks to
}  // namespace

void OrbOfVoidSpell::Describe(Fields& fields) {
  Scroll::Describe(fields);
  fields("_orbPref", _orbPref);
}

void OrbOfVoidSpell::Start() {
  Scroll::Start();
  if (!_orbPref) return;
  _orb = &Instantiate(*_orbPref, GetTransform().Position() + kOrbOffset);
  // Without a hero the orb is left with no owner and destroys itself in its first Update.
  if (CharacterController* hero = Owner()) _orb->Initialize(*hero, *this);
}

void OrbOfVoidSpell::OnDestroy() {
  // The orb goes with its spell, so that choosing the spell again in the tower does not add another.
  if (_orb) Destroy(_orb->GetGameObject());
}

void OrbOfVoidCenter::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_targetOffset", _targetOffset);
  fields("_distDelta", _distDelta);
  fields("_followSpeed", _followSpeed);
  fields("_speed", _speed);
  fields("_hightDelta", _hightDelta);
  fields("_vertSpeed", _vertSpeed);
}

void OrbOfVoidCenter::Initialize(CharacterController& owner, Scroll& scroll) {
  _owner = &owner;
  _scroll = &scroll;
  for (Spark* spark : GetGameObject().GetComponentsInChildren<Spark>(true)) spark->Initialize(scroll);
}

void OrbOfVoidCenter::Start() {}

void OrbOfVoidCenter::Update() {
  if (!_owner) {
    Destroy(GetGameObject());
    return;
  }
  const glm::vec3 position = GetTransform().Position();
  const glm::vec3 target = _owner->GetTransform().Position() + _targetOffset;
  const float dx = target.x - position.x;
  if (dx > _distDelta || -dx > _distDelta) {
    // With the defaults, dx = 3 gives (3 + 1) * 2 = 8, and dx = -3 gives (-3 + 1) * 2 = -4.
    _curSpeed = (dx + _distDelta) * _followSpeed;  // the same on both sides: ahead, it comes back more slowly
  } else {
    _curSpeed = _speed;
    _accelTime = 0;
  }
  // The raised goal decides only whether the orb moves; the speed is taken from the target itself.
  // With the defaults, dy = 1.5 gives -3, dy = -0.5 gives 1, and between 0.4 and 1 the orb holds
  // its height.
  const float dy = position.y - target.y;
  if (dy > _hightDelta)
    _curVertSpeed = -dy * _vertSpeed;
  else if (target.y + kRaisedGoal - position.y > _hightDelta)
    _curVertSpeed = (target.y - position.y) * _vertSpeed;
  else
    _curVertSpeed = 0;
  _newX = position.x + _curSpeed * Time::DeltaTime();
  _newY = position.y + _curVertSpeed * Time::DeltaTime();
  GetTransform().SetPosition({_newX, _newY, position.z});
}

void Spark::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_lifeTime", _lifeTime).Above(0);
  fields("_force", _force);
}

void Spark::Start() {
  // Each axis is drawn separately, so the strength of the push varies along with its direction: at
  // the default `_force` neither part exceeds 100 in size.
  if (auto* body = GetComponent<Rigidbody2D>())
    body->AddForce(glm::vec2(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)) * _force);
  Destroy(GetGameObject(), _lifeTime);
}

void Spark::OnTriggerEnter2D(Collider2D& other) {
  Monster* monster = SpellTargets::MonsterOf(other.GetGameObject());
  if (!monster) return;
  if (!monster->IsDead && _scroll) _scroll->Hit(*monster);
  GameplayCamera::Shake();
}

}  // namespace korvath
