#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace korvath {

/// Position, rotation and scale of a scene object, and its place in the hierarchy. Every object has exactly one,
/// first among its components.
///
/// Units are world units (64 SVG units each); y points up; rotation is in degrees, counter-clockwise, about z.
/// z orders drawing: smaller z is nearer. A world z is the sum of the local ones; scale does not touch z.
/// Sibling order is meaningful (the canvas lays out, draws and hit-tests in it).
class Transform : public Component {
 public:
  glm::vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(glm::vec3 position);
  float LocalRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees);
  glm::vec2 LocalScale() const { return _localScale; }
  void SetLocalScale(glm::vec2 scale);

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  glm::vec2 Position2() const;            // x and y of Position()
  void SetPosition2(glm::vec2 position);  // keeps the world z
  float Rotation() const;
  void SetRotation(float degrees);
  glm::vec2 LossyScale() const;

  /// Local to world in x and y (z is summed apart): parent's matrix × translate × rotate × scale.
  glm::mat3 LocalToWorld() const;
  glm::vec2 TransformPoint(glm::vec2 local) const;
  glm::vec2 InverseTransformPoint(glm::vec2 world) const;
  glm::vec2 TransformDirection(glm::vec2 local) const;  // rotation only
  glm::vec2 Right() const;                              // world +x of this transform
  glm::vec2 Up() const;

  Transform* Parent() const { return _parent; }
  /// Reparents, live: allowed inside handlers and during traversal. With `worldPositionStays` the world pose is
  /// kept, otherwise the local one. Activity in the hierarchy changes fire their hooks at once.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }
  /// The descendant at "A/B/C" below this one, or null.
  Transform* Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  /// "Root/Child/Grandchild", root first: for log lines.
  std::string Path() const;

  /// Bumped by every change of this transform or of an ancestor's; physics and drawing compare it.
  uint64_t Version() const;

  void Describe(Fields& fields) override;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Cloner;
  void Touch();
  float WorldZ() const;

  glm::vec3 _localPosition{0, 0, 0};
  float _localRotation = 0;
  glm::vec2 _localScale{1, 1};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  uint64_t _version = 0;
  mutable glm::mat3 _world{1};
  mutable uint64_t _worldVersion = ~uint64_t{0};
};

}  // namespace korvath
