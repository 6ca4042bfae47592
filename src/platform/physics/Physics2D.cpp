#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <glm/geometric.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"

namespace korvath {

using namespace physics;

namespace {

// A ray of infinite length stops here: far beyond any level that is loaded at once.
constexpr float kLongestRay = 10000;

std::array<std::string, Physics2D::kLayerCount>& LayerNames() {
  static std::array<std::string, Physics2D::kLayerCount> names;
  return names;
}

Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool InMask(const Collider2D& collider, uint32_t mask) {
  int layer = collider.GetGameObject().Layer();
  return layer >= 0 && layer < Physics2D::kLayerCount && (mask >> layer & 1u) != 0;
}

std::vector<RaycastHit2D> CastRay(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t mask, bool all) {
  std::vector<RaycastHit2D> hits;
  float length = glm::length(direction);
  if (!(length > 0) || !(distance > 0)) return hits;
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
      if (!collider || !InMask(*collider, mask)) return -1;
      if (fixture->TestPoint(from)) return -1;  // the shape the ray starts in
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
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
  return hits;
}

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
    if (std::find(hits.begin(), hits.end(), collider) != hits.end()) continue;
    bool touching = false;
    for (int i = 0; !touching && i < fixture->GetShape()->GetChildCount(); ++i)
      touching = b2TestOverlap(&shape, 0, fixture->GetShape(), i, identity, fixture->GetBody()->GetTransform());
    if (!touching) continue;
    hits.push_back(collider);
    if (!all) break;
  }
  return hits;
}

std::vector<Collider2D*> OverlapBoxShapes(glm::vec2 center, glm::vec2 size, float angle, uint32_t mask, bool all) {
  if (!(size.x > 0) || !(size.y > 0)) return {};
  b2PolygonShape box;
  box.SetAsBox(LengthToB2(size.x / 2), LengthToB2(size.y / 2), ToB2(center), ToRadians(angle));
  return Overlapping(box, mask, all);
}

std::vector<Collider2D*> OverlapCircleShapes(glm::vec2 center, float radius, uint32_t mask, bool all) {
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  circle.m_radius = LengthToB2(std::max(radius, 0.0f));
  return Overlapping(circle, mask, all);
}

int LineOf(const std::string& text, ptrdiff_t offset) {
  if (offset < 0) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min<ptrdiff_t>(offset, text.size()), '\n'));
}

bool ParseFloats(const char* text, float* out, int count) {
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  for (int i = 0; i < count; ++i)
    if (!(in >> out[i])) return false;
  std::string rest;
  return !(in >> rest);
}

}  // namespace

glm::vec2 Physics2D::Gravity() { return PhysicsWorld::Instance().Gravity(); }
void Physics2D::SetGravity(glm::vec2 gravity) { PhysicsWorld::Instance().SetGravity(gravity); }

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !PhysicsWorld::Instance().Matrix().Collides(a, b); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld& world = PhysicsWorld::Instance();
  world.Matrix().Set(a, b, !ignore);
  world.Refilter();
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) { return PhysicsWorld::Instance().Matrix().Mask(layer); }

int Physics2D::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  auto& names = LayerNames();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string Physics2D::LayerToName(int layer) {
  return layer >= 0 && layer < kLayerCount ? LayerNames()[static_cast<size_t>(layer)] : std::string();
}

uint32_t Physics2D::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

void Physics2D::ResetSettings() {
  PhysicsWorld& world = PhysicsWorld::Instance();
  world.SetGravity({0, -9.81f});
  world.Matrix().Reset();
  world.Refilter();
  LayerNames().fill({});
}

bool Physics2D::LoadSettings(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!file || !parsed) {
    Log::Error("{}:{}: physics settings unreadable: {}", path, LineOf(text, parsed.offset),
               file ? parsed.description() : "no such file");
    return false;
  }
  pugi::xml_node root = document.child("physics");
  if (!root) {
    Log::Error("{}:1: physics settings need a <physics> root", path);
    return false;
  }
  auto fail = [&](const pugi::xml_node& node, std::string_view reason) {
    Log::Error("{}:{}: {}", path, LineOf(text, node.offset_debug()), reason);
    return false;
  };
  std::array<std::string, kLayerCount> names;
  glm::vec2 gravity{0, -9.81f};
  if (pugi::xml_attribute g = root.attribute("gravity")) {
    float xy[2];
    if (!ParseFloats(g.value(), xy, 2)) return fail(root, "gravity needs two numbers");
    gravity = {xy[0], xy[1]};
  }
  for (pugi::xml_node layer : root.children("layer")) {
    int index = layer.attribute("index").as_int(-1);
    std::string name = layer.attribute("name").value();
    if (index < 0 || index >= kLayerCount) return fail(layer, "layer index must be 0 to 31");
    if (name.empty()) return fail(layer, "layer needs a name");
    if (std::find(names.begin(), names.end(), name) != names.end()) return fail(layer, "layer name used twice");
    names[static_cast<size_t>(index)] = name;
  }
  auto resolve = [&](std::string_view token) {
    for (int i = 0; i < kLayerCount; ++i)
      if (names[static_cast<size_t>(i)] == token) return i;
    int number = -1;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
    return error == std::errc() && end == token.data() + token.size() && number >= 0 && number < kLayerCount ? number
                                                                                                             : -1;
  };
  CollisionMatrix matrix;
  for (pugi::xml_node ignore : root.children("ignore")) {
    std::istringstream pair{std::string(ignore.attribute("layers").value())};
    std::string first, second, extra;
    if (!(pair >> first >> second) || (pair >> extra)) return fail(ignore, "ignore needs two layers");
    int a = resolve(first), b = resolve(second);
    if (a < 0) return fail(ignore, fmt::format("unknown layer \"{}\"", first));
    if (b < 0) return fail(ignore, fmt::format("unknown layer \"{}\"", second));
    matrix.Set(a, b, false);
  }
  for (pugi::xml_node child : root.children())
    if (std::string_view(child.name()) != "layer" && std::string_view(child.name()) != "ignore")
      return fail(child, fmt::format("unknown element <{}>", child.name()));
  PhysicsWorld& world = PhysicsWorld::Instance();
  LayerNames() = names;
  world.Matrix() = matrix;
  world.SetGravity(gravity);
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
