/*
 * Declares the capsule collider, its direction, and the table that gives each direction a text
 * name.
 */
#pragma once
#include <utility>

#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"

namespace korvath {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A new direction needs a row here and its own case in AddShapes, which treats everything but
// Vertical as horizontal.
template <>
struct EnumNames<CapsuleDirection2D> {
  static constexpr std::pair<const char*, CapsuleDirection2D> values[] = {
      {"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}};
};

/// A rectangle of `size` with round ends along its direction: a box and two discs.
class CapsuleCollider2D final : public Collider2D {
 public:
  glm::vec2 Size() const { return _size; }
  void SetSize(glm::vec2 size);
  CapsuleDirection2D Direction() const { return _direction; }
  void SetDirection(CapsuleDirection2D direction);

  void Describe(Fields& fields) override;

 private:
  void AddShapes(ShapeSink& sink) const override;

  // With the vertical default this is 0.5 wide and 1 tall, round ends included.
  glm::vec2 _size{0.5f, 1};
  CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace korvath
