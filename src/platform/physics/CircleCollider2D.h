#pragma once
#include "platform/physics/Collider2D.h"

namespace korvath {

/// A disc centred on the offset; a stretched transform widens it by its larger scale.
class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);

  void Describe(Fields& fields) override;

 private:
  void AddShapes(ShapeSink& sink) const override;

  float _radius = 0.5f;
};

}  // namespace korvath
