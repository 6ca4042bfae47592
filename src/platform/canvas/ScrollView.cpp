#include "platform/canvas/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(ScrollView);

namespace {

// Below this speed (view units a second) a glide has ended.
constexpr float kRestSpeed = 1;
// A drag that stood still this long (seconds) before its end leaves no speed.
constexpr double kHeldStill = 0.1;

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields("content", _content);
  fields("viewport", _viewport).Optional();
  fields("horizontal", _horizontal);
  fields("vertical", _vertical);
  fields("inertia", _inertia);
  fields("decelerationRate", _decelerationRate).Range(0, 1);
}

RectTransform* ScrollView::View() const { return _viewport ? _viewport.Get() : GetComponent<RectTransform>(); }

bool ScrollView::Measure(glm::vec2& travel, glm::vec2& offset) {
  RectTransform* view = View();
  RectTransform* content = _content.Get();
  if (!view || !content) return false;
  Rect viewRect = view->LocalRect();
  // The content's rectangle in the view's space (its own scale ignored, as layout does).
  glm::vec2 at = view->GetTransform().InverseTransformPoint(content->GetTransform().Position2());
  Rect contentRect = content->LocalRect();
  contentRect.min += at;
  contentRect.max += at;
  travel = glm::max(contentRect.Size() - viewRect.Size(), glm::vec2(0, 0));
  offset = viewRect.min - contentRect.min;
  return true;
}

void ScrollView::MoveContent(glm::vec2 delta) {
  RectTransform* content = _content.Get();
  glm::vec2 travel, offset;
  if (!content || !Measure(travel, offset)) return;
  if (!_horizontal) delta.x = 0;
  if (!_vertical) delta.y = 0;
  // Moving the content right lowers the offset; keep the offset within [0, travel].
  glm::vec2 target = glm::clamp(offset - delta, glm::vec2(0, 0), travel);
  glm::vec2 moved = offset - target;
  // Content that fits the view stays where its anchors put it.
  for (int axis = 0; axis < 2; ++axis)
    if (travel[axis] <= 0) moved[axis] = 0;
  for (int axis = 0; axis < 2; ++axis)
    if (std::abs(moved[axis] - delta[axis]) > 1e-3f) _velocity[axis] = 0;  // an end was reached
  content->SetAnchoredPosition(content->AnchoredPosition() + moved);
}

glm::vec2 ScrollView::NormalizedPosition() {
  if (Canvas* canvas = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->RootCanvas() : nullptr)
    canvas->Layout();
  glm::vec2 travel, offset;
  if (!Measure(travel, offset)) return {0, 0};
  return {travel.x > 0 ? offset.x / travel.x : 0, travel.y > 0 ? offset.y / travel.y : 0};
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  if (Canvas* canvas = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->RootCanvas() : nullptr)
    canvas->Layout();
  glm::vec2 travel, offset;
  if (!Measure(travel, offset)) return;
  glm::vec2 wanted = glm::clamp(position, glm::vec2(0, 0), glm::vec2(1, 1)) * travel;
  glm::vec2 delta = offset - wanted;
  if (!_horizontal) delta.x = 0;
  if (!_vertical) delta.y = 0;
  for (int axis = 0; axis < 2; ++axis)
    if (travel[axis] <= 0) delta[axis] = 0;
  if (RectTransform* content = _content.Get()) content->SetAnchoredPosition(content->AnchoredPosition() + delta);
  StopMovement();
}

void ScrollView::OnBeginDrag(glm::vec2 canvasPoint) {
  _dragging = true;
  _velocity = {0, 0};
  _lastPoint = canvasPoint;
  _lastDragTime = Time::RealNow();
}

void ScrollView::OnDrag(glm::vec2 canvasPoint) {
  RectTransform* view = View();
  if (!_dragging || !view) return;
  Transform& transform = view->GetTransform();
  glm::vec2 delta = transform.InverseTransformPoint(canvasPoint) - transform.InverseTransformPoint(_lastPoint);
  _lastPoint = canvasPoint;
  MoveContent(delta);
  // The glide's speed: the drag's, smoothed over the last few frames.
  double now = Time::RealNow();
  float seconds = static_cast<float>(now - _lastDragTime);
  _lastDragTime = now;
  if (seconds > 0) _velocity = glm::mix(_velocity, delta / seconds, 0.5f);
}

void ScrollView::OnEndDrag(glm::vec2) {
  _dragging = false;
  // A finger that came to rest before letting go throws nothing.
  if (!_inertia || Time::RealNow() - _lastDragTime > kHeldStill) _velocity = {0, 0};
}

void ScrollView::OnDisable() {
  _heldFor = {0, 0};
  _dragging = false;
  _velocity = {0, 0};
}

void ScrollView::KeepPlaceOnResize() {
  RectTransform* content = _content.Get();
  glm::vec2 travel, offset;
  if (!content) return;
  const glm::vec2 screen = Screen::Size();
  if (screen == _heldFor) {
    // The place along the content, as last laid out, for the next change of the screen's size.
    if (Measure(travel, offset))
      for (int axis = 0; axis < 2; ++axis)
        _place[axis] = travel[axis] > 0 ? std::clamp(offset[axis] / travel[axis], 0.0f, 1.0f) : -1;
    return;
  }
  const bool first = _heldFor == glm::vec2(0, 0);
  _heldFor = screen;
  if (Canvas* canvas = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->RootCanvas() : nullptr)
    canvas->Layout();
  if (first || !Measure(travel, offset)) return;
  glm::vec2 moved{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const bool allowed = axis == 0 ? _horizontal : _vertical;
    // Content that fitted the view, or fits it now, is left where it was laid.
    if (allowed && travel[axis] > 0 && _place[axis] >= 0) moved[axis] = offset[axis] - _place[axis] * travel[axis];
  }
  if (moved != glm::vec2(0, 0)) content->SetAnchoredPosition(content->AnchoredPosition() + moved);
}

void ScrollView::Update() {
  if (!_dragging) KeepPlaceOnResize();
  if (_dragging || !_inertia) return;
  if (glm::length(_velocity) < kRestSpeed) {
    _velocity = {0, 0};
    return;
  }
  float dt = Time::UnscaledDeltaTime();
  MoveContent(_velocity * dt);
  _velocity *= std::pow(_decelerationRate, dt);
}

}  // namespace korvath
