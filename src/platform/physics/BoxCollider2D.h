#pragma once
#include "platform/physics/Collider2D.h"

namespace korvath {

/// A rectangle centred on the offset, in local units.
class BoxCollider2D final : public Collider2D {
 public:
  glm::vec2 Size() const { return _size; }
  void SetSize(glm::vec2 size);

  void Describe(Fields& fields) override;

 private:
  void AddShapes(ShapeSink& sink) const override;

  glm::vec2 _size{1, 1};
};

}  // namespace korvath
