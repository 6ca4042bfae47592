#pragma once
#include <array>
#include <glm/vec2.hpp>

#include "platform/canvas/CanvasMesh.h"
#include "platform/scene/Component.h"

namespace korvath {

class Canvas;

/// The rectangle of an interface element, placed in its parent's rectangle.
///
/// Anchors are fractions of the parent's rectangle (0 0 its bottom left, 1 1 its top right). Where the anchors
/// meet, `sizeDelta` is the size; where they are apart, the rectangle stretches with the parent and `sizeDelta` is
/// added to the span. The pivot (a fraction of this rectangle) sits at `anchoredPosition` from the anchors' point
/// that the pivot picks. Units are canvas units, y up.
///
/// The canvas lays rectangles out before it draws and before it hit-tests, writing each element's local position
/// (its pivot in the parent's space). Code or a clip that moves the transform moves the element: the layout takes
/// the move into `anchoredPosition`. Rotation and scale of the transform turn and scale the drawn rectangle.
class RectTransform final : public Component {
 public:
  glm::vec2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
  glm::vec2 Pivot() const { return _pivot; }
  void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 position);
  glm::vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(glm::vec2 size) { _sizeDelta = size; }

  /// The bottom left and top right corners' offsets from their anchors; setting them sets position and size.
  glm::vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  glm::vec2 OffsetMax() const { return AnchoredPosition() + _sizeDelta * (glm::vec2(1, 1) - _pivot); }
  void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);

  /// The size the last layout gave it.
  glm::vec2 Size() const { return _size; }
  /// Sets the size along both axes, keeping the anchors.
  void SetSize(glm::vec2 size);
  /// The rectangle in its own space: the pivot at the origin.
  Rect LocalRect() const { return {-_pivot * _size, (glm::vec2(1, 1) - _pivot) * _size}; }
  /// Corners in canvas units: bottom left, top left, top right, bottom right.
  std::array<glm::vec2, 4> CanvasCorners() const;
  /// The bounds of the corners, canvas units.
  Rect CanvasRect() const;
  /// Whether a point in canvas units lies in the rectangle (turned and scaled as drawn).
  bool ContainsCanvasPoint(glm::vec2 point) const;
  /// A canvas point in this rectangle's own space.
  glm::vec2 CanvasToLocal(glm::vec2 point) const;

  /// The root canvas this element is drawn on, or null.
  Canvas* RootCanvas() const;

  void Describe(Fields& fields) override;

 private:
  friend class Canvas;
  friend class LayoutGroup;

  /// Places this rectangle in its parent's, given in the parent's own space.
  void Arrange(const Rect& parent);

  glm::vec2 _anchorMin{0.5f, 0.5f};
  glm::vec2 _anchorMax{0.5f, 0.5f};
  glm::vec2 _pivot{0.5f, 0.5f};
  glm::vec2 _anchoredPosition{0, 0};
  glm::vec2 _sizeDelta{100, 100};
  glm::vec2 _size{0, 0};
  glm::vec2 _written{0, 0};  // the local position the last layout wrote
  bool _placed = false;      // a layout has written it
};

}  // namespace korvath
