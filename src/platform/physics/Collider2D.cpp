/*
 * Keeps a collider's Box2D fixtures in step with its transform, carrying body, layer and fields.
 * Enabling and the setters lead to Sync, which compares stored stamps with the current ones and
 * calls Build only when _shapeDirty is set. Build has the subclass fill a ShapeSink placed by
 * _frame and turns the result into fixtures. Clear undoes this when the collider is disabled or
 * destroyed, or its body is off. _carrier must name the body holding _fixtures, so Build and Clear
 * both destroy the fixtures before changing it.
 */
#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeSink.h"
#include "platform/scene/GameObject.h"

namespace korvath {

using namespace physics;

namespace {

// Scales first, then rotates; glm takes the values column by column. For 90 degrees and scale (2,
// 1) the columns are (0, 2) and (-1, 0), so the point (1, 0) lands on (0, 2).
glm::mat2 RotationScale(float degrees, glm::vec2 scale) {
  double radians = static_cast<double>(degrees) / kDegreesPerRadian;
  float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
  if (std::fabs(c) < 1e-7f) c = 0;  // quarter turns stay exact
  if (std::fabs(s) < 1e-7f) s = 0;
  return glm::mat2(c * scale.x, s * scale.x, -s * scale.y, c * scale.y);
}

}  // namespace

void Collider2D::Describe(Fields& fields) {
  fields("isTrigger", _isTrigger);
  fields("offset", _offset);
  fields("friction", _friction).AtLeast(0);
  fields("bounciness", _bounciness).Range(0, 1);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(glm::vec2 offset) {
  _offset = offset;
  ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
  _friction = friction;
  ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
  _bounciness = bounciness;
  ShapeChanged();
}

// While inactive only the flag is set, so several setters cost nothing until OnEnable builds once.
void Collider2D::ShapeChanged() {
  _shapeDirty = true;
  if (IsActiveAndEnabled()) Sync();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  // With fixtures the carrier found by the last Sync is the answer; without them that reference
  // may be out of date, so the parents are searched.
  if (!_fixtures.empty()) return _rigidbody.Get();
  return GetGameObject().GetComponentInParent<Rigidbody2D>();
}

// Normally the disable hook has taken the shapes out; this covers a collider freed without its hooks.
Collider2D::~Collider2D() {
  PhysicsWorld* world = PhysicsWorld::Existing();
  if (!world) return;
  if (!_fixtures.empty() || _ownBody) Clear();
  world->Remove(*this);
}

void Collider2D::OnEnable() {
  PhysicsWorld::Instance().Add(*this);
  // Both stamps get a value meaning "not seen yet", so the Sync below looks for the carrier and
  // computes the placement afresh.
  _seenAttachEpoch = ~0ull;
  _seenVersion = ~0ull;
  _shapeDirty = true;
  Sync();
}

void Collider2D::OnDisable() {
  Clear();
  PhysicsWorld::Instance().Remove(*this);
}

void Collider2D::OnDestroy() {
  Clear();
  PhysicsWorld::Instance().Remove(*this);
}

// The order matters: the carrier is settled first because the placement is relative to it, and
// Build comes last because it uses both.
void Collider2D::Sync() {
  PhysicsWorld& world = PhysicsWorld::Instance();
  // A body that came or went, or a move that may have been a reparenting: look for the carrier again.
  uint64_t version = GetTransform().Version();
  if (_seenAttachEpoch != world.BodyEpoch() || version != _seenVersion) {
    _seenAttachEpoch = world.BodyEpoch();
    Ref<Rigidbody2D> found = GetGameObject().GetComponentInParent<Rigidbody2D>();
    if (found != _rigidbody) {
      _rigidbody = found;
      // A new carrier can turn up with the transform unchanged; resetting the stamp makes the
      // placement below be recomputed relative to it.
      _seenVersion = ~0ull;
      _shapeDirty = true;
    }
  }
  Rigidbody2D* rigidbody = _rigidbody.Get();
  if (rigidbody && !rigidbody->_body) {  // its body is off: so are its colliders
    Clear();
    _shapeDirty = true;
    return;
  }
  int layer = GetGameObject().Layer();
  if (layer != _layer) {
    _layer = layer;
    // A layer change needs no rebuild: Box2D filters the existing fixtures' contacts again.
    for (b2Fixture* fixture : _fixtures) fixture->Refilter();
  }
  if (version != _seenVersion) {
    _seenVersion = version;
    Frame frame = ComputeFrame(rigidbody);
    // A body that moves changes the version but not the placement. With the collider at local (1,
    // 0), moving the body to (5, 0) still gives translation (1, 0), so the fixtures stay.
    if (!(frame == _frame)) {
      _frame = frame;
      _shapeDirty = true;
    }
    if (!rigidbody && _ownBody) {
      const Transform& transform = GetTransform();
      _ownBody->SetTransform(ToB2(transform.Position2()), ToRadians(transform.Rotation()));
    }
  }
  if (_shapeDirty) Build();
}

Collider2D::Frame Collider2D::ComputeFrame(const Rigidbody2D* rigidbody) const {
  const Transform& self = GetTransform();
  // On its own body the collider's position and angle live in that body, which leaves only the
  // scale for the shapes.
  if (!rigidbody) return {glm::mat2(self.LossyScale().x, 0, 0, self.LossyScale().y), {0, 0}};
  // From this object up to the body's: exact local poses, so a moving body does not disturb its shapes.
  const Transform* top = &rigidbody->GetTransform();
  Frame frame;
  // Each step applies one object's local pose on top of those below it, stopping short of the
  // body's object. A child at (1, 0) with scale 1 under a body scaled (2, 1) gets (1, 0) here and
  // (2, 0) after bodyScale. On the body's own object the loop does not run.
  for (const Transform* at = &self; at && at != top; at = at->Parent()) {
    glm::mat2 local = RotationScale(at->LocalRotation(), at->LocalScale());
    glm::vec3 position = at->LocalPosition();
    frame.translation = local * frame.translation + glm::vec2(position.x, position.y);
    frame.linear = local * frame.linear;
  }
  glm::vec2 scale = top->LossyScale();
  glm::mat2 bodyScale(scale.x, 0, 0, scale.y);
  frame.translation = bodyScale * frame.translation;
  frame.linear = bodyScale * frame.linear;
  return frame;
}

void Collider2D::Build() {
  _shapeDirty = false;
  Rigidbody2D* rigidbody = _rigidbody.Get();
  // A rebuild keeps the contacts' story going: the pairs are found again within the same step.
  for (b2Fixture* fixture : _fixtures) _carrier->DestroyFixture(fixture);
  _fixtures.clear();
  PhysicsWorld& physicsWorld = PhysicsWorld::Instance();
  if (rigidbody) {
    if (_ownBody) physicsWorld.DestroyBody(_ownBody);  // the body's own is still there: the world stays
    _ownBody = nullptr;
    _carrier = rigidbody->_body;
  } else {
    b2World& world = physicsWorld.World();
    if (!_ownBody) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToB2(GetTransform().Position2());
      def.angle = ToRadians(GetTransform().Rotation());
      _ownBody = world.CreateBody(&def);
    }
    _carrier = _ownBody;
  }
  _layer = GetGameObject().Layer();
  ShapeSink sink(_frame.linear, _frame.translation);
  AddShapes(sink);
  // A sink without shapes leaves _fixtures empty, and InWorld is then false.
  for (auto& shape : sink.Shapes()) {
    b2FixtureDef def;
    def.shape = shape.get();
    def.density = 0;  // the body's mass is authored: Rigidbody2D sets it
    def.friction = _friction;
    def.restitution = _bounciness;
    def.isSensor = _isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Box2D clones the shape, so the sink may free its own when this method ends.
    _fixtures.push_back(_carrier->CreateFixture(&def));
  }
  // The fixtures add no mass of their own, so the authored mass is applied again once the set is
  // complete.
  if (rigidbody) rigidbody->ApplyMass();
}

void Collider2D::Clear() {
  PhysicsWorld& world = PhysicsWorld::Instance();
  // Leave comes while the fixtures still exist; a collider without any skips it, so a second
  // Clear, as when destroy follows disable, does not repeat it.
  if (!_fixtures.empty()) world.Leave(*this);
  for (b2Fixture* fixture : _fixtures) _carrier->DestroyFixture(fixture);
  _fixtures.clear();
  if (_ownBody) world.DestroyBody(_ownBody);
  _ownBody = nullptr;
  Rigidbody2D* rigidbody = _rigidbody.Get();
  if (rigidbody && _carrier && _carrier == rigidbody->_body) rigidbody->ApplyMass();
  _carrier = nullptr;
  _shapeDirty = true;
}

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) const {
  for (b2Fixture* fixture : _fixtures)
    if (fixture->TestPoint(ToB2(worldPoint))) return true;
  return false;
}

// Tests the shapes' geometry directly instead of reading Box2D's contact list, so pairs kept apart
// by the matrix count too. A side without fixtures gives false.
bool Collider2D::IsTouching(const Collider2D& other) const {
  for (b2Fixture* x : _fixtures)
    for (b2Fixture* y : other._fixtures)
      for (int i = 0; i < x->GetShape()->GetChildCount(); ++i)
        for (int j = 0; j < y->GetShape()->GetChildCount(); ++j)
          if (b2TestOverlap(x->GetShape(), i, y->GetShape(), j, x->GetBody()->GetTransform(),
                            y->GetBody()->GetTransform()))
            return true;
  return false;
}

std::pair<glm::vec2, glm::vec2> Collider2D::Bounds() const {
  if (_fixtures.empty()) return {{0, 0}, {0, 0}};
  // Starts from a real box, not a zero one, which would stretch the bounds to the world origin:
  // shapes spanning 2 to 3 would report 0 to 3.
  b2AABB box = _fixtures.front()->GetAABB(0);
  for (b2Fixture* fixture : _fixtures)
    for (int i = 0; i < fixture->GetShape()->GetChildCount(); ++i) box.Combine(fixture->GetAABB(i));
  return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}

}  // namespace korvath
