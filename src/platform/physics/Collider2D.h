#pragma once
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/scene/Component.h"

class b2Body;
class b2Fixture;

namespace korvath {

class Rigidbody2D;
class ShapeSink;

/// The base of every shape that takes part in the physics world.
///
/// A collider belongs to the nearest `Rigidbody2D` on its object or above it, or else stands still on a body of
/// its own. Its layer is its object's layer. It follows its transform: moves, turns and scales, including those of
/// parents and animation tracks. A trigger stops nothing and reports what overlaps it. Contacts are reported to the
/// components of the collider's own object, enabled or not, never to its parents. Switching a collider off or
/// destroying it ends its contacts, and the touched side is told.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger);
  /// Local units, before the transform's scale.
  glm::vec2 Offset() const { return _offset; }
  void SetOffset(glm::vec2 offset);
  float Friction() const { return _friction; }
  void SetFriction(float friction);
  float Bounciness() const { return _bounciness; }
  void SetBounciness(float bounciness);

  /// The body that carries this collider, or null for one that stands still on its own.
  Rigidbody2D* AttachedRigidbody() const;
  /// Whether the collider has shapes in the world now (enabled, active and not degenerate).
  bool InWorld() const { return !_fixtures.empty(); }
  bool OverlapPoint(glm::vec2 worldPoint) const;
  /// Whether the two colliders' shapes overlap now, whatever their layers.
  bool IsTouching(const Collider2D& other) const;
  /// World-space bounds of the shapes: (min, max); both zero without shapes.
  std::pair<glm::vec2, glm::vec2> Bounds() const;

  void Describe(Fields& fields) override;

 protected:
  /// Adds this collider's shapes in its object's local space (world units, before scale).
  virtual void AddShapes(ShapeSink& sink) const = 0;
  /// The shapes changed: rebuilt at once while in the world, else when the collider enters it.
  void ShapeChanged();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class ShapeSink;
  friend class Rigidbody2D;

  /// Brings the fixtures up to date with the transform, the body, the layer and the fields.
  void Sync();
  void Build();
  /// Takes the shapes out of the world and ends their contacts.
  void Clear();
  /// The shapes' placement in the carrying body's frame, from local poses only (exact while the body moves).
  struct Frame {
    glm::mat2 linear{1.0f};
    glm::vec2 translation{0, 0};
    bool operator==(const Frame&) const = default;
  };
  Frame ComputeFrame(const Rigidbody2D* rigidbody) const;

  bool _isTrigger = false;
  glm::vec2 _offset{0, 0};
  float _friction = 0.4f;
  float _bounciness = 0;

  bool _shapeDirty = true;
  std::vector<b2Fixture*> _fixtures;  // owned by the world, freed in Clear
  b2Body* _ownBody = nullptr;         // the still body of a collider without a Rigidbody2D
  b2Body* _carrier = nullptr;         // the body that holds the fixtures
  Ref<Rigidbody2D> _rigidbody;        // the Rigidbody2D that `_carrier` belongs to
  uint64_t _seenVersion = ~0ull;      // the transform's version when the fixtures were last checked
  uint64_t _seenAttachEpoch = ~0ull;  // the world's body epoch when the carrier was last found
  Frame _frame;
  int _layer = 0;
};

}  // namespace korvath
