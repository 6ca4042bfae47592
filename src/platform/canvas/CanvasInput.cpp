/*
 * Turns the first touch into press, drag, release and click calls on canvas objects. One static
 * Press holds the gesture between calls: Began picks the targets, Moved decides when a drag
 * starts, and Ended sends the closing calls and clears them. Process runs one step of this by the
 * touch's phase, and ProcessFrame limits it to once for a frame number.
 */
#include "platform/canvas/CanvasInput.h"

#include <glm/geometric.hpp>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/PointerHandlers.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

namespace korvath {

namespace {

struct Press {
  long long frame = -1;  // the last frame processed
  Ref<GameObject> pressed;
  Ref<GameObject> dragged;
  glm::vec2 start{0, 0};
  bool dragging = false;
};

Press& P() {
  static Press press;
  return press;
}

template <class Handler>
bool Has(const GameObject& object) {
  for (const auto& component : object.Components())
    if (dynamic_cast<Handler*>(component.get()) && component->Enabled()) return true;
  return false;
}

// The targets are gathered before the first call, so a handler that adds or removes components
// does not disturb the loop over them.
template <class Handler, class Call>
void Each(GameObject* object, Call call) {
  if (!object) return;
  std::vector<Ref<Component>> targets;
  for (const auto& component : object->Components())
    if (dynamic_cast<Handler*>(component.get()) && component->Enabled()) targets.emplace_back(component.get());
  for (const Ref<Component>& target : targets)
    if (Component* live = target.Get()) call(*dynamic_cast<Handler*>(live));
}

template <class... Handlers>
GameObject* NearestWith(GameObject* object) {
  for (Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent())
    if ((Has<Handlers>(at->GetGameObject()) || ...)) return &at->GetGameObject();
  return nullptr;
}

GameObject* Topmost(glm::vec2 screen) {
  std::vector<GameObject*> hits = Canvas::RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

glm::vec2 CanvasPoint(GameObject* object, glm::vec2 screen) {
  RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
  Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  return canvas ? canvas->ScreenToCanvas(screen) : screen;
}

void Began(Press& p, glm::vec2 screen) {
  GameObject* top = Topmost(screen);
  // Only the frame number is carried over; losing it would let ProcessFrame run twice in one
  // frame.
  p = Press{p.frame};
  p.pressed = NearestWith<PointerPressHandler, PointerClickHandler>(top);
  p.dragged = NearestWith<DragHandler>(top);
  p.start = screen;
  glm::vec2 point = CanvasPoint(p.pressed.Get(), screen);
  Each<PointerPressHandler>(p.pressed.Get(), [&](PointerPressHandler& handler) { handler.OnPointerDown(point); });
}

void Moved(Press& p, glm::vec2 screen) {
  if (!p.dragging && p.dragged) {
    Canvas* canvas =
        p.dragged->GetComponent<RectTransform>() ? p.dragged->GetComponent<RectTransform>()->RootCanvas() : nullptr;
    float scale = canvas ? canvas->ScaleFactor() : 1;
    // Pixels are divided by the canvas scale: at scale 2, 15 pixels make 7.5 units and no drag,
    // while 20 make 10 and start one.
    if (glm::length(screen - p.start) / scale < CanvasInput::kDragThreshold) return;
    p.dragging = true;
    // When one object takes both press and drag, the press stays, so a release over it still
    // clicks after the drag.
    if (p.pressed.Get() != p.dragged.Get()) {
      Each<PointerPressHandler>(p.pressed.Get(), [](PointerPressHandler& handler) { handler.OnPointerUp(); });
      p.pressed.Reset();
    }
    // The drag begins at the press point, not where the threshold was crossed; the OnDrag below
    // then brings it to the current point.
    glm::vec2 start = CanvasPoint(p.dragged.Get(), p.start);
    Each<DragHandler>(p.dragged.Get(), [&](DragHandler& handler) { handler.OnBeginDrag(start); });
  }
  if (p.dragging) {
    glm::vec2 point = CanvasPoint(p.dragged.Get(), screen);
    Each<DragHandler>(p.dragged.Get(), [&](DragHandler& handler) { handler.OnDrag(point); });
  }
}

void Ended(Press& p, glm::vec2 screen) {
  if (p.dragging) {
    glm::vec2 point = CanvasPoint(p.dragged.Get(), screen);
    Each<DragHandler>(p.dragged.Get(), [&](DragHandler& handler) { handler.OnEndDrag(point); });
  }
  if (GameObject* pressed = p.pressed.Get()) {
    Each<PointerPressHandler>(pressed, [](PointerPressHandler& handler) { handler.OnPointerUp(); });
    GameObject* top = Topmost(screen);
    bool over = top && (top == pressed || top->GetTransform().IsChildOf(pressed->GetTransform()));
    // OnPointerUp may have called Reset, which empties p.pressed, and then no click follows.
    if (over && p.pressed)
      Each<PointerClickHandler>(pressed, [](PointerClickHandler& handler) { handler.OnPointerClick(); });
  }
  p = Press{p.frame};
}

}  // namespace

void CanvasInput::Process() {
  Press& p = P();
  if (Input::TouchCount() == 0) {
    // With no touch left, a press still held is closed here at the pointer's position, so its
    // handlers get their release.
    if (p.pressed || p.dragged) Ended(p, Input::PointerPosition());
    return;
  }
  Touch touch = Input::GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began: Began(p, touch.position); break;
    case TouchPhase::Moved: Moved(p, touch.position); break;
    case TouchPhase::Stationary: break;
    case TouchPhase::Ended: Ended(p, touch.position); break;
  }
}

void CanvasInput::ProcessFrame(long long frame) {
  if (P().frame == frame) return;
  P().frame = frame;
  Process();
}

// This also sets the frame back to -1, so the current frame can be processed again.
void CanvasInput::Reset() { P() = Press{}; }

GameObject* CanvasInput::PressTargetAt(glm::vec2 screenPoint) {
  return NearestWith<PointerPressHandler, PointerClickHandler>(Topmost(screenPoint));
}

}  // namespace korvath
