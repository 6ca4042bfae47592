/*
 * Keeps a Box2D body in agreement with the component's fields and its object's transform. Enabling
 * builds the body from both; disabling saves its velocities and destroys it, and the setters of
 * simulated properties store the value and also pass it on while a body exists. Around a step,
 * BeforeStep turns gathered forces and a pending move into Box2D calls, AfterStep records the new
 * pose beside the previous one, and WriteTransform shows a blend of the two. The transform's
 * version number tells this class's writes from those of game code.
 */
#include "platform/physics/Rigidbody2D.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(Rigidbody2D);

using namespace physics;

namespace {

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

void Rigidbody2D::Describe(Fields& fields) {
  fields("bodyType", _bodyType);
  fields("mass", _mass).Above(0);
  fields("autoCenterOfMass", _autoCenterOfMass);
  fields("centerOfMass", _centerOfMass);
  fields("gravityScale", _gravityScale);
  fields("freezeRotation", _freezeRotation);
  fields("drag", _drag).AtLeast(0);
  fields("angularDrag", _angularDrag).AtLeast(0);
  fields("sleepingAllowed", _sleepingAllowed);
  fields("interpolate", _interpolate);
}

// Normally the disable hook has taken the body out; this covers a body freed without its hooks.
Rigidbody2D::~Rigidbody2D() { DestroyBody(); }

void Rigidbody2D::OnEnable() { CreateBody(); }
void Rigidbody2D::OnDisable() { DestroyBody(); }

void Rigidbody2D::CreateBody() {
  if (_body) return;
  PhysicsWorld& world = PhysicsWorld::Instance();
  const Transform& transform = GetTransform();
  b2BodyDef def;
  def.type = korvath::ToB2(_bodyType);
  def.position = physics::ToB2(transform.Position2());
  def.angle = ToRadians(transform.Rotation());
  def.linearVelocity = physics::ToB2(_velocity);
  def.angularVelocity = ToRadians(_angularVelocity);
  def.gravityScale = _gravityScale;
  def.fixedRotation = _freezeRotation;
  def.linearDamping = _drag;
  def.angularDamping = _angularDrag;
  def.allowSleep = _sleepingAllowed;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _body = world.World().CreateBody(&def);
  // Both poses start equal, so the first blend does not sweep in from a stale place.
  _previousPosition = _currentPosition = transform.Position2();
  _previousAngle = _currentAngle = def.angle;
  _writtenVersion = transform.Version();
  world.Add(*this);
  ApplyMass();
  // Colliders below find this body at once, so a query right after sees them on it.
  for (Collider2D* collider : GetGameObject().GetComponentsInChildren<Collider2D>())
    if (collider->IsActiveAndEnabled()) collider->Sync();
}

// The velocities are read back first, while the body still exists, so that a later CreateBody
// starts with them. Gathered forces stay too, but a pending move is dropped.
void Rigidbody2D::DestroyBody() {
  if (!_body) return;
  PhysicsWorld& world = PhysicsWorld::Instance();
  _velocity = FromB2(_body->GetLinearVelocity());
  _angularVelocity = ToDegrees(_body->GetAngularVelocity());
  // Box2D frees the fixtures together with their body, so the colliders riding on it must let go
  // before it is destroyed; the comparison also needs _body before it is nulled.
  for (Collider2D* collider : world.Colliders())
    if (collider->_carrier == _body) collider->Clear();
  world.DestroyBody(_body);
  _body = nullptr;
  _moving = false;
  world.Remove(*this);
}

// Replaces the mass Box2D derives from fixture densities with the authored one, so it has to run
// again after anything that makes Box2D recompute. Kinematic and static bodies are left alone.
void Rigidbody2D::ApplyMass() {
  if (!_body || _body->GetType() != b2_dynamicBody) return;
  // The shapes give the centroid and the spread of mass (at density 1); the authored mass scales them.
  float area = 0, inertiaAtOrigin = 0;
  b2Vec2 moment(0, 0);
  for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    fixture->GetShape()->ComputeMass(&piece, 1);
    area += piece.mass;
    moment += piece.mass * piece.center;
    inertiaAtOrigin += piece.I;
  }
  b2Vec2 centroid = area > 0 ? (1 / area) * moment : b2Vec2(0, 0);
  // Parallel axis theorem: shape inertias are about the body's origin, so the centroid's share
  // comes off before scaling, and SetMassData expects the share of the chosen centre added again.
  // A 2 by 1 box centred at (1, 0) has area 2 and 2.83 about the origin, 0.83 about its centroid;
  // with mass 3 that becomes 1.25, and data.I is 1.25 + 3 = 4.25.
  float inertiaAtCentroid = area > 0 ? (inertiaAtOrigin - area * b2Dot(centroid, centroid)) * (_mass / area) : 0;
  b2MassData data;
  data.mass = _mass;
  data.center = _autoCenterOfMass ? centroid : physics::ToB2(_centerOfMass);
  // Box2D asserts a positive moment about the centre; without shapes the body does not turn.
  data.I = inertiaAtCentroid > 1e-9f ? inertiaAtCentroid + _mass * b2Dot(data.center, data.center) : 0;
  _body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  _bodyType = type;
  if (!_body) return;
  // SetType makes Box2D recompute the mass from the fixtures, so the authored mass is applied
  // again afterwards.
  _body->SetType(korvath::ToB2(type));
  ApplyMass();
}

void Rigidbody2D::SetMass(float mass) {
  // Written as a negation so that NaN is refused along with zero and negative values; the old mass
  // stays.
  if (!(mass > 0)) return;
  _mass = mass;
  ApplyMass();
}

glm::vec2 Rigidbody2D::CenterOfMass() const {
  if (_body && _autoCenterOfMass) return FromB2(_body->GetLocalCenter());
  return _centerOfMass;
}

// Setting a centre ends the automatic one, and nothing in this class's setters turns it on again.
void Rigidbody2D::SetCenterOfMass(glm::vec2 center) {
  _centerOfMass = center;
  _autoCenterOfMass = false;
  ApplyMass();
}

float Rigidbody2D::Inertia() const { return _body ? InertiaFromB2(_body->GetInertia()) : 0; }

void Rigidbody2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (_body) _body->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  _freezeRotation = freeze;
  if (!_body) return;
  _body->SetFixedRotation(freeze);  // Box2D recomputes the mass from the shapes here
  ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
  _drag = drag;
  if (_body) _body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  _angularDrag = drag;
  if (_body) _body->SetAngularDamping(drag);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
  _sleepingAllowed = allowed;
  if (_body) _body->SetSleepingAllowed(allowed);
}

glm::vec2 Rigidbody2D::Velocity() const { return _body ? SnapSpeed(FromB2(_body->GetLinearVelocity())) : _velocity; }

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
  _velocity = velocity;
  if (_body) _body->SetLinearVelocity(physics::ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
  return _body ? Snap(ToDegrees(_body->GetAngularVelocity()), kSpeedSnap) : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  _angularVelocity = degreesPerSecond;
  if (_body) _body->SetAngularVelocity(ToRadians(degreesPerSecond));
}

glm::vec2 Rigidbody2D::Position() const { return _body ? FromB2(_body->GetPosition()) : GetTransform().Position2(); }

float Rigidbody2D::Rotation() const { return _body ? ToDegrees(_body->GetAngle()) : GetTransform().Rotation(); }

void Rigidbody2D::SetPosition(glm::vec2 position) {
  // TeleportToTransform reads the pose from the transform, so the transform is written first.
  GetTransform().SetPosition2(position);
  if (_body) TeleportToTransform();
}

void Rigidbody2D::SetRotation(float degrees) {
  GetTransform().SetRotation(degrees);
  if (_body) TeleportToTransform();
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
  // With no move pending, a turn left over from an earlier move must not be replayed; with a
  // MoveRotation already waiting, its turn is kept and both are carried out together.
  if (!_moving) _moveTurns = false;
  _moving = true;
  _moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  // A turn alone still needs a position target, so the body is held where it is now.
  if (!_moving) _moveTarget = Position();
  _moving = true;
  _moveTurns = true;
  _moveRotation = degrees;
}

// Force mode only gathers; BeforeStep applies the sum, so forces given before the body exists are
// not lost. An impulse acts at once, and without a body it changes the stored velocity: 3 on mass
// 1.5 adds 2 units per second.
void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  if (_bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force) {
    _force += force;
  } else if (_body) {
    _body->ApplyLinearImpulseToCenter(ForceToB2(force), true);
  } else {
    _velocity += force / _mass;
  }
}

void Rigidbody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode) {
  glm::vec2 center = _body ? FromB2(_body->GetWorldCenter()) : GetTransform().TransformPoint(CenterOfMass());
  AddForce(force, mode);
  // The lever arm gives the turning part: a force (0, 3) applied at (2, 0) from the centre of mass
  // adds a torque of 6, counter-clockwise.
  AddTorque(Cross(worldPoint - center, force), mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (_bodyType != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force) {
    _torque += torque;
  } else if (_body) {
    _body->ApplyAngularImpulse(TorqueToB2(torque), true);
  }
}

bool Rigidbody2D::IsSleeping() const { return _body && !_body->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (_body) _body->SetAwake(true);
}

// Runs before the world steps, and step must not be zero, as a pending move divides by it.
void Rigidbody2D::BeforeStep(float step) {
  if (!_body) return;
  if (_body->GetType() == b2_dynamicBody) {
    if (_force != glm::vec2(0)) _body->ApplyForceToCenter(ForceToB2(_force), true);
    if (_torque != 0) _body->ApplyTorque(TorqueToB2(_torque), true);
  }
  // Cleared for other body types as well, so forces gathered while dynamic do not wait for a later
  // change back.
  _force = {0, 0};
  _torque = 0;
  if (_moving && _body->GetType() != b2_staticBody) {
    // A move borrows the velocity for one step: going from x = 1 to 3 in 0.02 s needs 100 units
    // per second. The body's own velocities are kept for AfterStep to restore, the angular one in
    // radians.
    _moveKeptVelocity = FromB2(_body->GetLinearVelocity());
    _moveKeptAngularVelocity = _body->GetAngularVelocity();
    _body->SetLinearVelocity(physics::ToB2((_moveTarget - Position()) / step));
    if (_moveTurns) _body->SetAngularVelocity((ToRadians(_moveRotation) - _body->GetAngle()) / step);
  }
}

void Rigidbody2D::AfterStep() {
  if (!_body) return;
  if (_moving) {
    _moving = false;
    float angle = _moveTurns ? ToRadians(_moveRotation) : _body->GetAngle();
    // Contacts, damping or Box2D's speed limits may have left the body short of its target, so it
    // is put there exactly before its own velocities return.
    _body->SetTransform(physics::ToB2(_moveTarget), angle);
    _body->SetLinearVelocity(physics::ToB2(_moveKeptVelocity));
    _body->SetAngularVelocity(_moveKeptAngularVelocity);
  }
  b2Vec2 v = _body->GetLinearVelocity();
  glm::vec2 snapped = SnapSpeed(FromB2(v));
  // Written only when snapping changed something, because setting a nonzero velocity wakes a Box2D
  // body.
  if (snapped != FromB2(v)) _body->SetLinearVelocity(physics::ToB2(snapped));
  // The old current pose becomes the previous one before the new one is read; the other way round
  // both would be equal and nothing would blend.
  _previousPosition = _currentPosition;
  _previousAngle = _currentAngle;
  _currentPosition = FromB2(_body->GetPosition());
  _currentAngle = _body->GetAngle();
  WriteTransform(1);
}

// An alpha of 1 writes the last pose itself. Below that, interpolating bodies are blended: from x
// = 2 to 4 at alpha 0.25 shows 2.5.
void Rigidbody2D::WriteTransform(float alpha) {
  if (!_body || _body->GetType() == b2_staticBody) return;
  Transform& transform = GetTransform();
  if (transform.Version() != _writtenVersion) return;  // moved by game code: the next step follows it
  bool blend = _interpolate && alpha < 1;
  glm::vec2 position = blend ? _previousPosition + (_currentPosition - _previousPosition) * alpha : _currentPosition;
  float angle = blend ? _previousAngle + (_currentAngle - _previousAngle) * alpha : _currentAngle;
  if (transform.Position2() != position) transform.SetPosition2(position);
  float degrees = ToDegrees(angle);
  // With rotation frozen and the angle unchanged, the transform keeps its own degrees rather than
  // a value that went through radians and back.
  if (!_freezeRotation || _previousAngle != _currentAngle) {
    if (transform.Rotation() != degrees) transform.SetRotation(degrees);
  }
  // Records this write as the class's own; otherwise the next call would take it for a move by
  // game code and stop writing.
  _writtenVersion = transform.Version();
}

// Needs an existing body. Both poses jump together, so no blend is drawn across the gap, and the
// version is recorded so that later steps go on writing the transform.
void Rigidbody2D::TeleportToTransform() {
  const Transform& transform = GetTransform();
  glm::vec2 position = transform.Position2();
  float angle = ToRadians(transform.Rotation());
  _body->SetTransform(physics::ToB2(position), angle);
  if (_body->GetType() != b2_staticBody) _body->SetAwake(true);
  _previousPosition = _currentPosition = position;
  _previousAngle = _currentAngle = angle;
  _writtenVersion = transform.Version();
}

}  // namespace korvath
