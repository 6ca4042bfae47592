#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/support/Color.h"

namespace korvath {

class CanvasMesh;
class RectTransform;

/// What a graphic is drawn with: the canvas's density and the alpha of its groups.
struct CanvasFillContext {
  float alpha = 1;    // the product of the enclosing groups' alphas
  float density = 1;  // pixels per canvas unit
};

/// The base of everything drawn on a canvas: a colour and a hit flag. A graphic whose hit flag is set takes
/// hits on its whole rectangle, whatever it shows, so an invisible one still blocks what lies beneath.
class Graphic : public Component {
 public:
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  /// Adds this graphic's triangles, in canvas units.
  virtual void Fill(CanvasMesh& mesh, const CanvasFillContext& context) = 0;
  /// Whether a point in canvas units hits it (the rectangle, turned and scaled as drawn).
  virtual bool HitTest(glm::vec2 canvasPoint) const;

  void Describe(Fields& fields) override;

 protected:
  RectTransform* GetRectTransform() const;

  Color _color = Color::White();
  bool _raycastTarget = true;
};

}  // namespace korvath
