/*
 * Answers ray and overlap queries against the shared PhysicsWorld and passes settings and stepping
 * on to it. Queries convert world units to Box2D metres, let Box2D gather candidate fixtures, then
 * filter these by layer and exact shape before returning colliders. The single and the "all" form
 * of a query share one helper, told by a flag whether to stop early. Changes to the collision
 * matrix are followed by a refilter, so that existing contacts obey them too.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/content/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

using namespace physics;

namespace {

// A ray of infinite length stops here: far beyond any level that is loaded at once.
constexpr float kLongestRay = 10000;

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Reads the object's layer as it is now, not the copy the collider keeps for contact filtering.
// The range check must come before the shift, which is undefined for a negative count or one of 32
// and more. With mask 4, layer 2 passes: 4 >> 2 is 1.
bool InMask(const Collider2D& collider, uint32_t mask) {
  int layer = collider.GetGameObject().Layer();
  return layer >= 0 && layer < Physics2D::kLayerCount && (mask >> layer & 1u) != 0;
}

// Box2D casts rays at chains from both sides; ground is solid only on one, so a ray from below or from inside
// the ground passes through its surface.
bool FromBehindChain(const b2Fixture& fixture, const b2Vec2& point, const b2Vec2& normal) {
  if (fixture.GetShape()->GetType() != b2Shape::e_chain) return false;
  const auto& chain = *static_cast<const b2ChainShape*>(fixture.GetShape());
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  // Chain vertices are in the body's space, so the hit point is brought there before it is
  // compared with them.
  b2Vec2 local = b2MulT(xf, point);
  for (int i = 0; i + 1 < chain.m_count; ++i) {
    b2Vec2 a = chain.m_vertices[i], b = chain.m_vertices[i + 1], e = b - a;
    float length = e.Length();
    if (length <= 0) continue;
    float along = b2Dot(local - a, e) / (length * length);
    // Finds the segment the hit lies on, with a little slack for rounding: 1e-4 of the segment's
    // length past either end and 1e-3 metres to the side.
    if (along < -1e-4f || along > 1 + 1e-4f || std::fabs(b2Cross(e, local - a)) / length > 1e-3f) continue;
    // The open side is to the right of the shape's vertex order. For a segment from (2, 0) to (0,
    // 0), e is (-2, 0) and front is (0, 1): a ray from above reports normal (0, 1) and counts, one
    // from below reports (0, -1), gives -1 and is dropped.
    b2Vec2 front = b2Mul(xf.q, b2Vec2(e.y / length, -e.x / length));
    return b2Dot(front, normal) < 0;
  }
  return false;
}

std::vector<RaycastHit2D> CastRay(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t mask, bool all) {
  std::vector<RaycastHit2D> hits;
  float length = glm::length(direction);
  // Written as negations so that NaN is turned away together with zero and negative values.
  if (!(length > 0) || !(distance > 0)) return hits;
  // An infinite distance would make the end of an axis-aligned ray NaN, from 0 times infinity.
  // Fractions are of the capped length: 0.001 of an endless ray is 10 units.
  distance = std::min(distance, kLongestRay);
  glm::vec2 unit = direction / length;
  b2Vec2 from = ToB2(origin), to = ToB2(origin + unit * distance);
  struct Callback : b2RayCastCallback {
    b2Vec2 from;
    uint32_t mask = 0;
    bool all = false;
    float distance = 0;
    std::vector<RaycastHit2D>* hits = nullptr;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* collider = ColliderOf(fixture);
      // Returning -1 tells Box2D to ignore this fixture and go on with the ray unchanged.
      if (!collider || !InMask(*collider, mask)) return -1;
      // Box2D's chains never contain a point, so they always get past this test and need the next
      // one.
      if (fixture->TestPoint(from)) return -1;  // the shape the ray starts in
      if (FromBehindChain(*fixture, point, normal)) return -1;
      RaycastHit2D hit;
      hit.collider = collider;
      hit.point = FromB2(point);
      hit.normal = SnapNormal({normal.x, normal.y});
      hit.fraction = fraction;
      hit.distance = fraction * distance;
      if (all) {
        hits->push_back(hit);
        return 1;
      }
      // Returning the fraction shortens the ray to this hit, so a later report can only be nearer
      // and may replace it.
      hits->assign(1, hit);
      return fraction;  // only nearer hits from here on
    }
  } callback;
  callback.from = from;
  callback.mask = mask;
  callback.all = all;
  callback.distance = distance;
  callback.hits = &hits;
  PhysicsWorld::Instance().World().RayCast(&callback, from, to);
  // Box2D reports fixtures in the order of its tree, not by distance.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
  return hits;
}

// Works in two stages: the shape's bounding box gathers fixtures, then an exact test keeps those
// that touch. The shape must already be in Box2D world coordinates, as it is tested with an
// identity transform.
std::vector<Collider2D*> Overlapping(const b2Shape& shape, uint32_t mask, bool all) {
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  shape.ComputeAABB(&box, identity, 0);
  struct Query : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      found.push_back(fixture);
      return true;
    }
  } query;
  PhysicsWorld::Instance().World().QueryAABB(&query, box);
  std::vector<Collider2D*> hits;
  for (b2Fixture* fixture : query.found) {
    Collider2D* collider = ColliderOf(fixture);
    if (!collider || !InMask(*collider, mask)) continue;
    // A collider with several fixtures is listed once; a fixture that missed does not rule out its
    // others.
    if (std::find(hits.begin(), hits.end(), collider) != hits.end()) continue;
    bool touching = false;
    // A chain has one child per segment, and the overlap test takes one child at a time.
    for (int i = 0; !touching && i < fixture->GetShape()->GetChildCount(); ++i)
      touching = b2TestOverlap(&shape, 0, fixture->GetShape(), i, identity, fixture->GetBody()->GetTransform());
    if (!touching) continue;
    hits.push_back(collider);
    // Without `all` the result is the first match in tree order, not the nearest.
    if (!all) break;
  }
  return hits;
}

std::vector<Collider2D*> OverlapBoxShapes(glm::vec2 center, glm::vec2 size, float angle, uint32_t mask, bool all) {
  if (!(size.x > 0) || !(size.y > 0)) return {};
  b2PolygonShape box;
  // SetAsBox takes half extents: a size of (4, 2) units becomes 1 by 0.5 metres.
  box.SetAsBox(LengthToB2(size.x / 2), LengthToB2(size.y / 2), ToB2(center), ToRadians(angle));
  return Overlapping(box, mask, all);
}

std::vector<Collider2D*> OverlapCircleShapes(glm::vec2 center, float radius, uint32_t mask, bool all) {
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  // A negative radius counts as zero, which makes the query a point.
  circle.m_radius = LengthToB2(std::max(radius, 0.0f));
  return Overlapping(circle, mask, all);
}

}  // namespace

glm::vec2 Physics2D::Gravity() { return PhysicsWorld::Instance().Gravity(); }
void Physics2D::SetGravity(glm::vec2 gravity) { PhysicsWorld::Instance().SetGravity(gravity); }

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !PhysicsWorld::Instance().Matrix().Collides(a, b); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld& world = PhysicsWorld::Instance();
  world.Matrix().Set(a, b, !ignore);
  // Box2D asks the filter again for existing contacts only when told to, so the matrix change
  // alone would not end them.
  world.Refilter();
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) { return PhysicsWorld::Instance().Matrix().Mask(layer); }

uint32_t Physics2D::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  // Layers 3 and 5 give 8 | 32 = 40. The bit is unsigned so that layer 31 fits.
  for (std::string_view name : names)
    if (int layer = Layers::Find(name); layer >= 0 && layer < kLayerCount) mask |= 1u << layer;
  return mask;
}

void Physics2D::ResetSettings() {
  PhysicsWorld& world = PhysicsWorld::Instance();
  world.SetGravity({0, -9.81f});
  world.Matrix().Reset();
  world.Refilter();
}

bool Physics2D::LoadSettings(const std::string& path) {
  // Loaded aside, so that a failed load leaves the live matrix as it was.
  CollisionMatrix matrix;
  if (!matrix.Load(path)) return false;
  PhysicsWorld& world = PhysicsWorld::Instance();
  world.Matrix() = matrix;
  world.Refilter();
  return true;
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask) {
  auto hits = CastRay(origin, direction, distance, layerMask, false);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                uint32_t layerMask) {
  return CastRay(origin, direction, distance, layerMask, true);
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, uint32_t layerMask) {
  b2Vec2 at = ToB2(point);
  b2AABB box;
  box.lowerBound = at;
  box.upperBound = at;
  struct Query : b2QueryCallback {
    b2Vec2 at;
    uint32_t mask = 0;
    Collider2D* hit = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider2D* collider = ColliderOf(fixture);
      // Returning true goes on to the next candidate. Chains contain no points, so this query
      // never finds them.
      if (!collider || !InMask(*collider, mask) || !fixture->TestPoint(at)) return true;
      hit = collider;
      return false;
    }
  } query;
  query.at = at;
  query.mask = layerMask;
  PhysicsWorld::Instance().World().QueryAABB(&query, box);
  return query.hit;
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, uint32_t layerMask) {
  auto hits = OverlapCircleShapes(center, radius, layerMask, false);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 center, float radius, uint32_t layerMask) {
  return OverlapCircleShapes(center, radius, layerMask, true);
}

Collider2D* Physics2D::OverlapBox(glm::vec2 center, glm::vec2 size, float angle, uint32_t layerMask) {
  auto hits = OverlapBoxShapes(center, size, angle, layerMask, false);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle, uint32_t layerMask) {
  return OverlapBoxShapes(center, size, angle, layerMask, true);
}

void Physics2D::Simulate(float seconds) {
  Step(seconds);
  DeliverContacts();
}

void Physics2D::Step(float seconds) { PhysicsWorld::Instance().Step(seconds); }
void Physics2D::DeliverContacts() { PhysicsWorld::Instance().Deliver(); }
void Physics2D::Interpolate(float alpha) { PhysicsWorld::Instance().Interpolate(alpha); }

}  // namespace korvath
