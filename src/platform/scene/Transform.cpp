/*
 * Keeps a tree of 2D transforms with a separate depth value and derives world values from local
 * ones on demand. Changes store local values and stamp the transform with a new version; nothing
 * is pushed down to children. A read compares the highest version along the parent chain with the
 * one its cached matrix was built from, and rebuilds only on a difference. Reparenting also keeps
 * the scene's root list, scene marks and activity in step.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

// One counter serves all transforms, so a new stamp is higher than every earlier one. If a child
// has 5 and its parent 3, touching the parent gives 6 and the child sees the change; separate
// counters would give the parent 4, hidden behind the child's 5.
uint64_t& VersionCounter() {
  static uint64_t counter = 0;
  return counter;
}

// Scales first, then rotates, then moves. With scale (2, 1), 90 degrees and position (5, 0), the
// point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
glm::mat3 LocalMatrix(glm::vec2 position, float degrees, glm::vec2 scale) {
  const float radians = glm::radians(degrees);
  const float c = std::cos(radians), s = std::sin(radians);
  // Columns: the scaled, rotated x and y axes, then the translation.
  return glm::mat3(c * scale.x, s * scale.x, 0, -s * scale.y, c * scale.y, 0, position.x, position.y, 1);
}

// A zero divisor yields 0 on that axis, keeping infinities and NaN out of the scale.
glm::vec2 SafeDivide(glm::vec2 a, glm::vec2 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0}; }

}  // namespace

void Transform::Touch() { _version = ++VersionCounter(); }

uint64_t Transform::Version() const { return _parent ? std::max(_version, _parent->Version()) : _version; }

void Transform::SetLocalPosition(glm::vec3 position) {
  _localPosition = position;
  Touch();
}

void Transform::SetLocalRotation(float degrees) {
  _localRotation = degrees;
  Touch();
}

void Transform::SetLocalScale(glm::vec2 scale) {
  _localScale = scale;
  Touch();
}

glm::mat3 Transform::LocalToWorld() const {
  const uint64_t version = Version();
  if (version != _worldVersion) {
    const glm::mat3 local = LocalMatrix(_localPosition, _localRotation, _localScale);
    // The parent's matrix stands on the left, so a point goes through the local transform first.
    // The recursion refreshes stale ancestors on the way.
    _world = _parent ? _parent->LocalToWorld() * local : local;
    _worldVersion = version;
  }
  return _world;
}

// Depth is a plain sum along the chain; rotation and scale do not affect it.
float Transform::WorldZ() const { return _parent ? _parent->WorldZ() + _localPosition.z : _localPosition.z; }

glm::vec3 Transform::Position() const { return {Position2(), WorldZ()}; }

glm::vec2 Transform::Position2() const {
  const glm::mat3 world = LocalToWorld();
  // glm indexes by column first, so this reads the translation column.
  return {world[2][0], world[2][1]};
}

void Transform::SetPosition(glm::vec3 position) {
  const glm::vec2 local = _parent ? _parent->InverseTransformPoint(position) : glm::vec2(position);
  SetLocalPosition({local, _parent ? position.z - _parent->WorldZ() : position.z});
}

void Transform::SetPosition2(glm::vec2 position) { SetPosition({position, WorldZ()}); }

// The sum is not wrapped: 350 degrees under a parent at 20 reads as 370.
float Transform::Rotation() const { return _parent ? _parent->Rotation() + _localRotation : _localRotation; }

void Transform::SetRotation(float degrees) { SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees); }

// Multiplies axis by axis and ignores rotation, so below a rotated child of an unevenly scaled
// parent it differs from the stretch in the matrix.
glm::vec2 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

glm::vec2 Transform::TransformPoint(glm::vec2 local) const { return glm::vec2(LocalToWorld() * glm::vec3(local, 1)); }

glm::vec2 Transform::InverseTransformPoint(glm::vec2 world) const {
  const glm::mat3 matrix = LocalToWorld();
  if (glm::determinant(matrix) == 0) return {0, 0};  // a zero scale collapses everything onto the origin
  return glm::vec2(glm::inverse(matrix) * glm::vec3(world, 1));
}

// Applies rotation only, so the length is kept and neither position nor scale matters. At 90
// degrees (1, 0) becomes (0, 1).
glm::vec2 Transform::TransformDirection(glm::vec2 local) const {
  const float radians = glm::radians(Rotation());
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * local.x - s * local.y, s * local.x + c * local.y};
}

glm::vec2 Transform::Right() const { return TransformDirection({1, 0}); }
glm::vec2 Transform::Up() const { return TransformDirection({0, 1}); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  GameObject& object = GetGameObject();
  // A cycle would make every walk up the parents, such as Version or Path, run for ever.
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("{}: cannot become a child of its own descendant {}", Path(), parent->Path());
    return;
  }
  // The world pose has to be read before the links change, as it is computed through the old
  // parent.
  const glm::vec3 position = Position();
  const float rotation = Rotation();
  const glm::vec2 scale = LossyScale();
  if (_parent) {
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    Scene::DetachRoot(object);
  }
  _parent = parent;
  if (parent) {
    parent->_children.push_back(this);
    // The subtree takes over the new parent's scene mark. Without a parent it keeps its own, and
    // AttachRoot ignores it if it is outside the scene.
    if (parent->GetGameObject()._inScene != object._inScene)
      Scene::MarkInScene(object, parent->GetGameObject()._inScene);
  } else {
    Scene::AttachRoot(object);
  }
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 3 under a parent of scale 2 becomes a local 1.5.
    _localScale = parent ? SafeDivide(scale, parent->LossyScale()) : scale;
  }
  // Needed even when no local value changed: a child at version 9 moving from a parent at 3 to one
  // at 5 would still report 9 and keep its old matrix.
  Touch();
  // Comes last because it may run hooks, which should find the links and the pose complete.
  Scene::RefreshActivity(object);
}

Transform& Transform::Root() {
  Transform* at = this;
  while (at->_parent) at = at->_parent;
  return *at;
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Transform* child : _children) {
    if (child->GetGameObject().Name() != first) continue;
    if (slash == std::string_view::npos) return child;
    // When the rest of the path is not found below this child, the search goes on to later
    // siblings of the same name.
    if (Transform* below = child->Find(path.substr(slash + 1))) return below;
  }
  return nullptr;
}

int Transform::SiblingIndex() const {
  if (!_parent) {
    const auto& roots = Scene::Roots();
    auto at = std::find(roots.begin(), roots.end(), &GetGameObject());
    // A parentless transform outside the root list also reports 0, the same as the first root.
    return at == roots.end() ? 0 : static_cast<int>(at - roots.begin());
  }
  auto& siblings = _parent->_children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The index counts positions with this transform already removed. In [a, b, c], moving a to 2
  // leaves [b, c] and gives [b, c, a]; larger values clamp to the same place, which
  // SetAsLastSibling relies on.
  const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
  Touch();
}

void Transform::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->_parent)
    if (at == &ancestor) return true;
  return false;
}

std::string Transform::Path() const {
  std::string path = _parent ? _parent->Path() + "/" : std::string();
  return path + GetGameObject().Name();
}

void Transform::Describe(Fields& fields) {
  fields("position", _localPosition);
  fields("rotation", _localRotation);
  fields("scale", _localScale);
}

}  // namespace korvath
