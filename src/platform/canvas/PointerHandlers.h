#pragma once
#include <glm/vec2.hpp>

namespace korvath {

/// Interfaces a component takes on to hear the pointer on its element. The element is the topmost one hit, or
/// the nearest ancestor of it that has a handler. Points are canvas units.

/// A press and release on the same element, with no drag taken over by something else in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick() = 0;
};

/// The press going down on the element, and coming up again (or being taken over by a drag).
class PointerPressHandler {
 public:
  virtual ~PointerPressHandler() = default;
  virtual void OnPointerDown(glm::vec2 canvasPoint) = 0;
  virtual void OnPointerUp() = 0;
};

/// A drag that started on the element: it begins once the pointer has moved a little from where it went down.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(glm::vec2 canvasPoint) = 0;
  virtual void OnDrag(glm::vec2 canvasPoint) = 0;
  virtual void OnEndDrag(glm::vec2 canvasPoint) = 0;
};

}  // namespace korvath
