#include "ui/PanelFit.h"

#include <algorithm>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/ScoreScript.h"

namespace korvath {

KORVATH_COMPONENT(PanelFit);

namespace {

// How far a close button on a corner reaches out past the panel's side.
constexpr float kCloseReach = 30;

// How far the panel and every child standing out of it reach below and above its pivot, in the panel's own units
// and as drawn at full size. Hidden children count too, so that a button coming up later does not move the panel.
void Extent(const RectTransform& panel, float& low, float& high) {
  const float height = panel.SizeDelta().y;  // the anchors meet along y
  const float bottom = -panel.Pivot().y * height;
  low = bottom;
  high = bottom + height;
  const Transform& transform = panel.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) {
    const auto* child = transform.Child(i).GetGameObject().GetComponent<RectTransform>();
    if (!child) continue;
    low = std::min(low, bottom + child->AnchorMin().y * height + child->OffsetMin().y);
    high = std::max(high, bottom + child->AnchorMax().y * height + child->OffsetMax().y);
  }
}

// How far down from the canvas's top the round's score reaches while it stands there across the canvas x range
// `from` to `to`, at its full size (its blink on every point leaves the windows still); 0 when it does not.
float ScoreDepth(const Canvas& canvas, float from, float to) {
  const ScoreScript* score = ScoreScript::Instance();
  const Label* number = score ? score->Number() : nullptr;
  if (!number || !number->GetGameObject().ActiveInHierarchy()) return 0;
  const auto* rect = number->GetGameObject().GetComponent<RectTransform>();
  if (!rect) return 0;
  const glm::vec2 at = number->GetTransform().Position2();
  const Rect box{at + rect->LocalRect().min, at + rect->LocalRect().max};
  if (box.max.x <= from || to <= box.min.x) return 0;
  return canvas.Size().y - box.min.y;
}

}  // namespace

void PanelFit::Describe(Fields& fields) {
  fields("_panel", _panel);
  fields("_topBand", _topBand).AtLeast(0);
  fields("_bottomMargin", _bottomMargin).AtLeast(0);
}

void PanelFit::Awake() {
  RectTransform* panel = _panel.Get();
  if (!panel) return;
  _anchors = {panel->AnchorMin().y, panel->AnchorMax().y};
  _base = _applied = panel->GetTransform().LocalScale();
}

void PanelFit::Arrange(const Rect& own) {
  RectTransform* panel = _panel.Get();
  if (!panel || panel->GetTransform().Parent() != &GetTransform()) return;
  const Canvas* canvas = panel->RootCanvas();
  const float height = own.Size().y;
  if (!canvas || height <= 0) return;
  Transform& transform = panel->GetTransform();
  // A scale other than the one written here is the clips' or the code's own: the fit multiplies it.
  if (transform.LocalScale() != _applied) _base = transform.LocalScale();

  // The room for the panel, in the window's own space, where the canvas's bottom edge lies `below` under the
  // window's: the whole window on a tall screen, the screen under the band on a wide one.
  glm::vec2 anchors = _anchors;
  float fit = 1;
  const float below = GetTransform().TransformPoint(own.min).y;
  const float bottom = own.min.y + _bottomMargin - below;
  // The round's score at the top of the screen, above the panel, is kept clear as the counters are.
  const float across = GetTransform().TransformPoint({own.min.x + own.Size().x / 2, 0}).x;
  const float half = panel->SizeDelta().x / 2 + kCloseReach;
  const float band = std::max(_topBand, ScoreDepth(*canvas, across - half, across + half));
  const float top = own.min.y + canvas->Size().y - band - below;
  if (!Screen::IsPortrait() && top > bottom) {
    const float room = top - bottom;
    if (_anchors.x != _anchors.y) {
      // Stretched: its top comes down from the window's top to the room's, with the gap it kept there.
      anchors.y = _anchors.y * (top - own.min.y) / height;
    } else {
      // Centred in the room with all that stands out of it, and smaller when the room is too low for it.
      float low = 0, high = 0;
      Extent(*panel, low, high);
      if (high > low) fit = std::min(1.0f, room / (high - low));
      const float pivot = (bottom + top) / 2 - fit * (low + high) / 2;
      anchors = glm::vec2((pivot - own.min.y - panel->AnchoredPosition().y) / height);
    }
  }
  if (panel->AnchorMin().y != anchors.x || panel->AnchorMax().y != anchors.y) {
    panel->SetAnchorMin({panel->AnchorMin().x, anchors.x});
    panel->SetAnchorMax({panel->AnchorMax().x, anchors.y});
  }
  _fit = fit;
  _applied = _base * fit;
  if (transform.LocalScale() != _applied) transform.SetLocalScale(_applied);
}

}  // namespace korvath
