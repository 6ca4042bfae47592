#pragma once
#include <box2d/box2d.h>

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace korvath {

/// Collects a collider's shapes, placed in the carrying body's frame and converted to Box2D's units. Colliders
/// describe themselves in their object's local space; degenerate pieces are dropped here, so Box2D never sees a
/// shape it would assert on.
class ShapeSink {
 public:
  ShapeSink(const glm::mat2& linear, glm::vec2 translation) : _linear(linear), _translation(translation) {}

  void AddCircle(glm::vec2 center, float radius);
  /// A box of `size` centred on `center`.
  void AddBox(glm::vec2 center, glm::vec2 size);
  /// Any simple polygon: one convex piece when it can be, triangles otherwise.
  void AddPolygon(std::span<const glm::vec2> points);
  /// A one-sided chain whose solid lies on the right of the walk from the first point to the last. The ghosts are
  /// the points just before and after it; left out, the first and last segments go on straight.
  void AddChain(std::span<const glm::vec2> points, std::optional<glm::vec2> before, std::optional<glm::vec2> after);

  std::vector<std::unique_ptr<b2Shape>>& Shapes() { return _shapes; }

 private:
  b2Vec2 Place(glm::vec2 local) const;
  void AddConvex(std::span<const glm::vec2> points);

  glm::mat2 _linear;
  glm::vec2 _translation;
  std::vector<std::unique_ptr<b2Shape>> _shapes;
};

}  // namespace korvath
