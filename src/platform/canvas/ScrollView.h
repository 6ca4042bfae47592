#pragma once
#include <glm/vec2.hpp>

#include "platform/canvas/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class RectTransform;

/// Scrolls its content (a child larger than the view) by dragging, along the axes allowed; let go, the content
/// glides on and slows down (`decelerationRate`: the share of speed left after a second). The content never
/// leaves the view uncovered: it stops at its ends. Runs on real time, so it scrolls while the game is paused.
///
/// The position is normalised per axis: 0 shows the content's left or bottom end, 1 its right or top end.
class ScrollView final : public Component, public DragHandler {
 public:
  void SetContent(RectTransform* content) { _content = content; }
  glm::vec2 NormalizedPosition();
  void SetNormalizedPosition(glm::vec2 position);
  glm::vec2 Velocity() const { return _velocity; }
  void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
  /// Stops a glide.
  void StopMovement() { _velocity = {0, 0}; }

  void OnBeginDrag(glm::vec2 canvasPoint) override;
  void OnDrag(glm::vec2 canvasPoint) override;
  void OnEndDrag(glm::vec2 canvasPoint) override;

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void OnDisable() override;
  RectTransform* View() const;
  /// The content's free travel (content size minus view size, at least 0) and its current offset from the
  /// position that shows its left and bottom ends, in the view's space.
  bool Measure(glm::vec2& travel, glm::vec2& offset);
  /// Moves the content by `delta` in the view's space, held at its ends along each allowed axis.
  void MoveContent(glm::vec2 delta);
  /// When the screen's size has changed (it turned), lays the canvas out at once and puts the content back at
  /// the same place along its travel (so the end that was shown stays shown, and a grown view is never left
  /// uncovered); otherwise notes that place.
  void KeepPlaceOnResize();

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = false;
  bool _vertical = true;
  bool _inertia = true;
  float _decelerationRate = 0.135f;

  bool _dragging = false;
  glm::vec2 _lastPoint{0, 0};
  glm::vec2 _velocity{0, 0};  // view units a second
  double _lastDragTime = 0;
  glm::vec2 _heldFor{0, 0};  // the screen's size when the place was last noted; none before the first frame
  glm::vec2 _place{-1, -1};  // the noted place along each axis's travel, 0 to 1; -1 for content that fits
};

}  // namespace korvath
