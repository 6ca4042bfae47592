#include "UiProbe.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <set>

#include "core/texts/LocalizationText.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Mask.h"
#include "platform/canvas/PointerHandlers.h"
#include "platform/canvas/RectTransform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

namespace {

bool EndsWithName(const std::string& path, const std::string& name) {
  return path == name ||
         (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
          path[path.size() - name.size() - 1] == '/');
}

// Objects with a component that answers a click, in scene order; inactive ones too when asked, so that a tap
// can say that its control is hidden rather than absent.
std::vector<GameObject*> Controls(bool includeInactive = false) {
  std::vector<GameObject*> controls;
  std::set<const GameObject*> seen;
  for (Component* component : GameObject::FindObjectsOfType<Component>(includeInactive))
    if (dynamic_cast<PointerClickHandler*>(component) && seen.insert(&component->GetGameObject()).second)
      controls.push_back(&component->GetGameObject());
  return controls;
}

// The screen point of an element's centre, or false when it is not on a canvas.
bool Centre(const GameObject& object, glm::vec2& centre) {
  const RectTransform* rect = object.GetComponent<RectTransform>();
  Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  if (!canvas) return false;
  canvas->Layout();
  centre = canvas->CanvasToScreen(rect->CanvasRect().Center());
  return true;
}

bool OnScreen(glm::vec2 point) {
  return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::Width()) &&
         point.y < static_cast<float>(Screen::Height());
}

// Why a control cannot be touched, or empty when it can.
std::string Obstacle(const GameObject& control, glm::vec2& centre) {
  if (!control.ActiveInHierarchy()) return "hidden";
  for (const auto& component : control.Components())
    if (dynamic_cast<const PointerClickHandler*>(component.get()) && !component->Enabled()) return "switched off";
  if (!Centre(control, centre)) return "not on a canvas";
  if (!OnScreen(centre)) return "off screen";
  std::vector<GameObject*> hits = Canvas::RaycastAll(centre);
  if (hits.empty()) return "not hit at its centre";
  GameObject* top = hits.front();
  if (top != &control && !top->GetTransform().IsChildOf(control.GetTransform()))
    return "covered by " + top->GetTransform().Path();
  return "";
}

float GroupAlpha(const GameObject& object) {
  float alpha = 1;
  for (const Transform* at = &object.GetTransform(); at; at = at->Parent())
    if (auto* group = at->GetGameObject().GetComponent<CanvasGroup>(); group && group->Enabled())
      alpha *= group->Alpha();
  return alpha;
}

}  // namespace

bool UiProbe::Find(const std::string& name, Control& control, std::string& failure) {
  std::string reason;
  for (GameObject* object : Controls(true)) {
    std::string path = object->GetTransform().Path();
    if (!EndsWithName(path, name)) continue;
    glm::vec2 centre{0, 0};
    std::string obstacle = Obstacle(*object, centre);
    if (obstacle.empty()) {
      control = {path, centre};
      return true;
    }
    if (reason.empty()) reason = path + " is " + obstacle;
  }
  failure = reason.empty() ? "no control " + name : reason;
  return false;
}

std::vector<UiProbe::Control> UiProbe::ReachableControls() {
  std::vector<Control> reachable;
  for (GameObject* object : Controls()) {
    glm::vec2 centre{0, 0};
    if (Obstacle(*object, centre).empty()) reachable.push_back({object->GetTransform().Path(), centre});
  }
  return reachable;
}

namespace {

std::vector<Label*> VisibleLabels() {
  std::vector<Label*> labels;
  for (Label* label : GameObject::FindObjectsOfType<Label>()) {
    const GameObject& object = label->GetGameObject();
    glm::vec2 centre{0, 0};
    if (label->Text().empty() || label->GetColor().a <= 0 || GroupAlpha(object) <= 0) continue;
    if (!Centre(object, centre) || !OnScreen(centre)) continue;
    labels.push_back(label);
  }
  return labels;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> UiProbe::VisibleTexts() {
  std::vector<std::pair<std::string, std::string>> texts;
  for (Label* label : VisibleLabels()) texts.emplace_back(label->GetGameObject().GetTransform().Path(), label->Text());
  return texts;
}

// Canvas units of ink past the rectangle that nobody sees as text out of its place.
constexpr float kInkSlack = 6;

std::vector<std::string> UiProbe::MisfitTexts() {
  std::vector<std::string> misfits;
  for (Label* label : VisibleLabels()) {
    const std::string path = label->GetGameObject().GetTransform().Path();
    const std::string& text = label->Text();
    if (LocalizationText::HasKey(text) && LocalizationText::GetText(text) != text) {
      misfits.push_back(fmt::format("{}: shows the key \"{}\"", path, text));
      continue;
    }
    const RectTransform* rect = label->GetGameObject().GetComponent<RectTransform>();
    const Canvas* canvas = rect->RootCanvas();
    const float density = canvas->ScaleFactor();
    const glm::vec2 box = rect->Size();
    const TextImage& image = label->Rendered(density);
    // Lines too wide for the box (what wrapping and shrinking go by; a pixel over is rounding), or ink, the outline
    // left aside, beyond it.
    const glm::vec2 inkMin = image.topLeft, inkMax = image.topLeft + glm::vec2(image.width, image.height) / density;
    const float outline = label->Style().outlineWidth;
    const float beyond = std::max({-inkMin.x, -inkMin.y, inkMax.x - box.x, inkMax.y - box.y}) - outline;
    if (image.wordBroken) {
      misfits.push_back(
          fmt::format("{}: \"{}\" cuts a word across two lines in {:.0f} x {:.0f}", path, text, box.x, box.y));
      continue;
    }
    if (image.extent.x > box.x + 1.0f / density || beyond > kInkSlack)
      misfits.push_back(fmt::format("{}: \"{}\" needs {:.0f} x {:.0f} in {:.0f} x {:.0f} (ink {:.0f} beyond)", path,
                                    text, image.extent.x, image.extent.y, box.x, box.y, beyond));
  }
  return misfits;
}

bool UiProbe::TextInk(const std::string& name, glm::vec2& min, glm::vec2& max, std::string& failure) {
  for (Label* label : VisibleLabels()) {
    if (!EndsWithName(label->GetGameObject().GetTransform().Path(), name)) continue;
    const RectTransform* rect = label->GetGameObject().GetComponent<RectTransform>();
    const Canvas* canvas = rect->RootCanvas();
    const float density = canvas->ScaleFactor();
    const TextImage& image = label->Rendered(density);
    // The image lies from the box's top left, y down, in the box's own units; the box's y goes up, and the box
    // is drawn as its transform and its parents' scale it.
    const Rect area = rect->LocalRect();
    const glm::vec2 inkMin = image.topLeft, inkMax = image.topLeft + glm::vec2(image.width, image.height) / density;
    const Transform& transform = rect->GetTransform();
    const glm::vec2 a = canvas->CanvasToScreen(
                        transform.TransformPoint({area.min.x + inkMin.x, area.max.y - inkMin.y})),
                    b = canvas->CanvasToScreen(
                        transform.TransformPoint({area.min.x + inkMax.x, area.max.y - inkMax.y}));
    min = glm::min(a, b);
    max = glm::max(a, b);
    return true;
  }
  failure = "no text on screen is called " + name;
  return false;
}

bool UiProbe::TextShape(const std::string& name, float& size, int& lines, std::string& failure) {
  for (Label* label : VisibleLabels()) {
    if (!EndsWithName(label->GetGameObject().GetTransform().Path(), name)) continue;
    const TextImage& image =
        label->Rendered(label->GetGameObject().GetComponent<RectTransform>()->RootCanvas()->ScaleFactor());
    size = image.size;
    lines = image.lines;
    return true;
  }
  failure = "no text on screen is called " + name;
  return false;
}

bool UiProbe::ElementBox(const std::string& name, glm::vec2& min, glm::vec2& max, std::string& failure) {
  for (RectTransform* rect : GameObject::FindObjectsOfType<RectTransform>()) {
    const GameObject& object = rect->GetGameObject();
    if (!EndsWithName(object.GetTransform().Path(), name) || GroupAlpha(object) <= 0) continue;
    Canvas* canvas = rect->RootCanvas();
    if (!canvas) continue;
    canvas->Layout();
    const Rect area = rect->CanvasRect();
    const glm::vec2 a = canvas->CanvasToScreen(area.min), b = canvas->CanvasToScreen(area.max);
    min = glm::min(a, b);
    max = glm::max(a, b);
    return true;
  }
  failure = "no element on screen is called " + name;
  return false;
}

bool UiProbe::WorldBox(const std::string& name, glm::vec2& min, glm::vec2& max, std::string& failure) {
  const Camera* camera = Camera::Main();
  bool found = false;
  glm::vec2 low{0, 0}, high{0, 0};
  for (const Renderer* renderer : GameObject::FindObjectsOfType<Renderer>()) {
    glm::vec2 a, b;
    if (!renderer->WorldBounds(a, b)) continue;
    const Transform* named = &renderer->GetTransform();
    while (named && !EndsWithName(named->Path(), name)) named = named->Parent();
    if (!named) continue;
    low = found ? glm::min(low, a) : a;
    high = found ? glm::max(high, b) : b;
    found = true;
  }
  if (!found || !camera) {
    failure = "no text, element or drawn scene object on screen is called " + name;
    return false;
  }
  const glm::vec2 a = camera->WorldToScreenPoint(low), b = camera->WorldToScreenPoint(high);
  min = glm::min(a, b);
  max = glm::max(a, b);
  return true;
}

namespace {

// The element's rectangle on the screen, or false off a canvas.
bool ScreenRect(const GameObject& object, glm::vec2& low, glm::vec2& high) {
  const RectTransform* rect = object.GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  if (!canvas) return false;
  const Rect area = rect->CanvasRect();
  const glm::vec2 a = canvas->CanvasToScreen(area.min), b = canvas->CanvasToScreen(area.max);
  low = glm::min(a, b);
  high = glm::max(a, b);
  return true;
}

// Whether the element's screen rectangle covers the whole screen: a window's veil, under which the controls of
// the screen beneath rightly sleep.
bool CoversTheScreen(const GameObject& object) {
  glm::vec2 low, high;
  return ScreenRect(object, low, high) && low.x <= 1 && low.y <= 1 && high.x >= Screen::Width() - 1.0f &&
         high.y >= Screen::Height() - 1.0f;
}

// Whether the element covers the whole of the piece it shares with the control: a dialog laid over its own
// window's panel, under which the panel's controls rightly sleep.
bool CoversTheSharedPiece(const GameObject& control, const GameObject& cover) {
  const Transform* shared = &cover.GetTransform();
  while (shared && !control.GetTransform().IsChildOf(*shared)) shared = shared->Parent();
  glm::vec2 low, high, pieceLow, pieceHigh;
  return shared && &shared->GetGameObject() != &cover && ScreenRect(cover, low, high) &&
         ScreenRect(shared->GetGameObject(), pieceLow, pieceHigh) && low.x <= pieceLow.x + 1 &&
         low.y <= pieceLow.y + 1 && high.x >= pieceHigh.x - 1 && high.y >= pieceHigh.y - 1;
}

// A control a player is not meant to touch now: faded out, held still, or scrolled out of its view.
bool AtRest(const GameObject& control) {
  if (GroupAlpha(control) <= 0) return true;
  if (const Button* button = control.GetComponent<Button>(); button && !button->IsInteractable()) return true;
  glm::vec2 centre{0, 0};
  if (!Centre(control, centre)) return true;
  for (const Transform* at = &control.GetTransform(); at; at = at->Parent()) {
    const GameObject& object = at->GetGameObject();
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
        group && group->Enabled() && (!group->BlocksRaycasts() || !group->Interactable()))
      return true;
    const Mask* mask = object.GetComponent<Mask>();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (mask && mask->Enabled() && rect && rect->RootCanvas() &&
        !rect->ContainsCanvasPoint(rect->RootCanvas()->ScreenToCanvas(centre)))
      return true;
  }
  return false;
}

int Depth(const Transform& transform) {
  int depth = 0;
  for (const Transform* at = transform.Parent(); at; at = at->Parent()) ++depth;
  return depth;
}

// Whether what covers the control is part of the same small piece of a screen (a lock laid over a card of a list):
// the two meet below the screen's own panel, three levels under the canvas.
bool CoveredByItsOwnPiece(const GameObject& control, const GameObject& cover) {
  const Transform* shared = &cover.GetTransform();
  while (shared && !control.GetTransform().IsChildOf(*shared)) shared = shared->Parent();
  return shared && Depth(*shared) >= 3;
}

// Whether the element or the nearest panel around it shows any part of itself on the screen: a control whose
// whole window has slid away is out of sight, not out of reach.
bool InSight(const GameObject& control) {
  for (const Transform* at = &control.GetTransform(); at; at = at->Parent()) {
    const RectTransform* rect = at->GetGameObject().GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas || !at->GetGameObject().GetComponent<Graphic>()) continue;
    const Rect area = rect->CanvasRect();
    const glm::vec2 a = canvas->CanvasToScreen(area.min), b = canvas->CanvasToScreen(area.max);
    return std::max(a.x, b.x) > 0 && std::max(a.y, b.y) > 0 && std::min(a.x, b.x) < Screen::Width() &&
           std::min(a.y, b.y) < Screen::Height();
  }
  return false;
}

}  // namespace

std::vector<std::string> UiProbe::UntouchableControls() {
  std::vector<std::string> untouchable;
  for (GameObject* control : Controls()) {
    glm::vec2 centre{0, 0};
    const std::string obstacle = Obstacle(*control, centre);
    // A control not hit at its own centre is shrunk away or takes no touch by design.
    if (obstacle.empty() || obstacle == "switched off" || obstacle == "not hit at its centre" || AtRest(*control))
      continue;
    if (!OnScreen(centre)) {
      if (!InSight(*control)) continue;
    } else {
      // Beneath a window: some element above it veils the whole screen, or the whole panel it sits on.
      const std::vector<GameObject*> hits = Canvas::RaycastAll(centre);
      bool veiled = false;
      for (const GameObject* hit : hits) {
        if (hit == control || hit->GetTransform().IsChildOf(control->GetTransform())) break;
        if ((veiled = CoversTheScreen(*hit) || CoversTheSharedPiece(*control, *hit))) break;
      }
      if (veiled || (!hits.empty() && CoveredByItsOwnPiece(*control, *hits.front()))) continue;
    }
    untouchable.push_back(control->GetTransform().Path() + ": " + obstacle);
  }
  return untouchable;
}

}  // namespace korvath
