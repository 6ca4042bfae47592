#pragma once
#include <glm/vec2.hpp>

#include "platform/canvas/LayoutGroup.h"
#include "platform/scene/Ref.h"

namespace korvath {

class RectTransform;

/// The layout of a centred window on a wide screen: the window's panel, with everything that stands out of its edges
/// (the title ribbon, a close button on a corner or under the bottom edge), keeps to the room under the band of
/// counters along the top of the screen, and under the round's score while that stands at the top above the panel. It
/// stands in the middle of that room, drawn smaller when the room is too low for it; a panel that stretches with its
/// window brings its top down under the band instead. Every window has the same room, so a window over another stays
/// centred on it. On a tall screen the panels keep their own places.
///
/// It goes on the window's root, the panel's parent, and places the panel whenever the canvas lays out, so that a
/// touch and a frame always find it where it is drawn. Only the panel moves, by its anchors, and its scale is the
/// clips' times the fit, so the window's own clips play as they were drawn; the veil still covers the whole screen.
class PanelFit final : public LayoutGroup {
 public:
  /// How much smaller than drawn the panel is now: 1 when it fits the room as it stands.
  float Fit() const { return _fit; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Arrange(const Rect& own) override;
  glm::vec2 PreferredSize(glm::vec2 current) const override { return current; }

  Ref<RectTransform> _panel;
  /// Canvas units kept clear along the top edge: the counters' strip and a gap under it.
  float _topBand = 96;
  /// Canvas units kept clear along the bottom edge.
  float _bottomMargin = 8;

  glm::vec2 _anchors{0.5f, 0.5f};  // the panel's own anchors' heights, bottom and top, from which the fit moves it
  glm::vec2 _base{1, 1};           // the scale that the clips or the code last gave the panel
  glm::vec2 _applied{1, 1};        // the scale the fit last wrote
  float _fit = 1;
};

}  // namespace korvath
