/*
 * Lays out, draws and hit-tests a tree of interface elements. Enabled canvases put themselves in a
 * shared list, from which All picks the roots in drawing order. Fill and Raycast both run Layout
 * first, so they work on current rectangles, and then walk the transform tree parent before child.
 * Layout fixes the scale and size from the screen, then places children from the top down, since
 * each needs its parent's finished rectangle.
 */
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasInput.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/Mask.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(Canvas);

namespace {

std::vector<Ref<Canvas>>& EnabledCanvases() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

// The parts of an element that drawing and hit-testing read, found in one pass over its components.
struct Parts {
  // The first component of each kind wins. A disabled graphic or mask is passed over here, but a
  // disabled group is still stored, so callers must check that it is enabled.
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  bool mask = false;

  explicit Parts(const GameObject& object) {
    for (const auto& component : object.Components()) {
      Component* c = component.get();
      if (!rect) rect = ComponentCast<RectTransform>(c);
      if (!graphic)
        if (auto* g = ComponentCast<Graphic>(c); g && g->Enabled()) graphic = g;
      if (!group) group = ComponentCast<CanvasGroup>(c);
      if (!mask)
        if (auto* m = ComponentCast<Mask>(c); m && m->Enabled()) mask = true;
    }
  }
};

// The context is passed by value, so a group's alpha reaches its own branch and not its siblings:
// 0.5 inside 0.5 draws at 0.25. The clip lives in the mesh instead and has to be put back by hand.
void FillTree(Transform& at, CanvasMesh& mesh, CanvasFillContext context) {
  GameObject& object = at.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  Parts parts(object);
  if (parts.group && parts.group->Enabled()) context.alpha *= parts.group->Alpha();
  if (context.alpha <= 0) return;
  if (parts.graphic && parts.rect) {
    parts.graphic->Fill(mesh, context);
    mesh.EndElement();
  }
  // Read after the element's own graphic is added, so a mask clips its children but not itself.
  // Nested masks intersect, so an inner one can only narrow the area.
  std::optional<Rect> outerClip = mesh.Clip();
  if (parts.mask && parts.rect) {
    Rect own = parts.rect->CanvasRect();
    mesh.SetClip(outerClip ? outerClip->Intersect(own) : own);
  }
  for (int i = 0; i < at.ChildCount(); ++i) FillTree(at.Child(i), mesh, context);
  // Without this, the siblings that follow would be cut by this element's mask.
  mesh.SetClip(outerClip);
}

// Appends hits bottom-most first; the caller reverses.
void HitTree(Transform& at, glm::vec2 point, std::vector<GameObject*>& hits) {
  GameObject& object = at.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  Parts parts(object);
  // Leaves out the whole branch, whatever the groups further down say.
  if (parts.group && parts.group->Enabled() && !parts.group->BlocksRaycasts()) return;
  if (parts.graphic && parts.rect && parts.graphic->RaycastTarget() && parts.graphic->HitTest(point))
    hits.push_back(&object);
  // Comes after the element's own test, so a mask's graphic is judged by its HitTest alone, while
  // everything below it is out of reach.
  if (parts.mask && parts.rect && !parts.rect->CanvasRect().Contains(point)) return;
  for (int i = 0; i < at.ChildCount(); ++i) HitTree(at.Child(i), point, hits);
}

}  // namespace

void TextPicture::Describe(Fields& fields) {
  fields("name", name).NotEmpty();
  fields("sprite", sprite);
}

void Canvas::Describe(Fields& fields) {
  fields("portraitReference", _portraitReference);
  fields("landscapeReference", _landscapeReference);
  fields("sortingOrder", _sortingOrder);
  fields("textPictures", _textPictures);
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& canvas : EnabledCanvases())
    if (Canvas* live = canvas.Get(); live && live->IsRoot()) canvases.push_back(live);
  // Stable, so canvases with equal sorting orders stay in the order in which they were enabled.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->_sortingOrder < b->_sortingOrder; });
  return canvases;
}

std::vector<GameObject*> Canvas::RaycastAll(glm::vec2 screenPoint) {
  std::vector<GameObject*> hits;
  std::vector<Canvas*> canvases = All();
  // Goes from the highest canvas down, to put the topmost hits first.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) (*it)->Raycast(screenPoint, hits);
  return hits;
}

void Canvas::Awake() {
  // Elements are placed against the canvas's rectangle; without one, Layout would stop before
  // reaching them.
  if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
  for (const TextPicture& picture : _textPictures) Label::SetPicture(picture.name, picture.sprite);
}

void Canvas::OnEnable() { EnabledCanvases().push_back(Ref<Canvas>(this)); }

void Canvas::OnDisable() {
  auto& enabled = EnabledCanvases();
  // Also clears out references whose canvas is gone.
  enabled.erase(std::remove_if(enabled.begin(), enabled.end(),
                               [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; }),
                enabled.end());
}

void Canvas::Update() { CanvasInput::ProcessFrame(Time::FrameCount()); }

glm::vec2 Canvas::ReferenceSize() const { return Screen::IsPortrait() ? _portraitReference : _landscapeReference; }

// Flips y as well as scaling: at scale 1.5 on a screen 1080 high, the top edge y = 0 becomes 720
// and the bottom edge becomes 0. The scale is the one from the last Layout.
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const {
  return {screen.x / _scale, (static_cast<float>(Screen::Height()) - screen.y) / _scale};
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 point) const {
  return {point.x * _scale, static_cast<float>(Screen::Height()) - point.y * _scale};
}

bool Canvas::IsRoot() const {
  for (const Transform* at = GetTransform().Parent(); at; at = at->Parent())
    if (at->GetGameObject().GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Layout() {
  if (!IsRoot()) {
    // A canvas inside another is an element of it, laid out with it.
    if (Canvas* root = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->RootCanvas() : nullptr)
      if (root != this) root->Layout();
    return;
  }
  glm::vec2 screen = Screen::Size();
  glm::vec2 reference = ReferenceSize();
  // On a 1920 by 1200 screen with the 1280 by 720 reference the ratios are 1.5 and 1.67. The
  // smaller is taken, which makes the canvas 1280 by 800 units. A reference without a positive
  // size gives scale 1.
  _scale = reference.x > 0 && reference.y > 0 ? std::min(screen.x / reference.x, screen.y / reference.y) : 1.0f;
  if (_match && reference.x > 0 && reference.y > 0 && screen.x > 0 && screen.y > 0) {
    // Blending logarithms gives the geometric mean: ratios of 1 and 4 with a match of 0.5 give 2,
    // not 2.5.
    const float byWidth = std::log(screen.x / reference.x), byHeight = std::log(screen.y / reference.y);
    _scale = std::exp(byWidth + (byHeight - byWidth) * *_match);
  }
  // Written as a negation so that NaN is caught along with zero; the scale is a divisor here and
  // in ScreenToCanvas.
  if (!(_scale > 0)) _scale = 1;
  _size = screen / _scale;

  // The canvas's own transform puts canvas units where the elements' transforms say; touched only on a change.
  Transform& transform = GetTransform();
  // The pivot is set to the middle below, so the transform must sit at half the size for the
  // bottom left corner to fall on the origin. The z position is kept.
  glm::vec3 center{_size.x / 2, _size.y / 2, transform.LocalPosition().z};
  if (transform.LocalPosition() != center) transform.SetLocalPosition(center);
  if (transform.LocalRotation() != 0) transform.SetLocalRotation(0);
  if (transform.LocalScale() != glm::vec2(1, 1)) transform.SetLocalScale({1, 1});
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  // A root has no parent rectangle to be arranged in, so its rectangle is written directly.
  rect->_pivot = {0.5f, 0.5f};
  rect->_size = _size;
  rect->_written = glm::vec2(transform.LocalPosition());
  rect->_placed = true;
  LayOutChildren(transform, rect->LocalRect());
}

void Canvas::LayOutChildren(Transform& parent, const Rect& parentRect) {
  // Runs before the loop, so the group has dealt with its children by the time each of them is
  // placed.
  if (auto* group = parent.GetGameObject().GetComponent<LayoutGroup>(); group && group->Enabled())
    group->Arrange(parentRect);
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Transform& child = parent.Child(i);
    if (!child.GetGameObject().ActiveSelf()) continue;
    RectTransform* rect = child.GetGameObject().GetComponent<RectTransform>();
    // Ends the branch: elements below an object without a rectangle are not laid out.
    if (!rect) continue;
    if (auto* group = child.GetGameObject().GetComponent<LayoutGroup>();
        group && group->Enabled() && group->_fitContent)
      group->Fit();
    rect->Arrange(parentRect);
    LayOutChildren(child, rect->LocalRect());
  }
}

void Canvas::Fill(CanvasMesh& mesh) {
  Layout();
  CanvasFillContext context;
  context.density = _scale;
  FillTree(GetTransform(), mesh, context);
}

void Canvas::Raycast(glm::vec2 screenPoint, std::vector<GameObject*>& hits) {
  Layout();
  // Collected apart so that only this canvas's hits are reversed; those already in the list stay
  // in front.
  std::vector<GameObject*> own;
  HitTree(GetTransform(), ScreenToCanvas(screenPoint), own);
  hits.insert(hits.end(), own.rbegin(), own.rend());
}

}  // namespace korvath
