#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/CanvasMesh.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
class Transform;

/// A name that labels use for an inline picture (`<sprite name="Coins">`) and the sprite it stands for.
struct TextPicture {
  std::string name;
  Ref<Sprite> sprite;
  void Describe(Fields& fields);
};

/// The root of an interface: it sizes itself to the screen, lays out, draws and hit-tests the elements below it.
///
/// Scaling: the reference size is the portrait one when the screen is taller than wide, else the landscape one;
/// the scale is the largest at which the reference still fits the screen, so the canvas is the reference size
/// along one axis and larger along the other. Canvas units have their origin at the bottom left, y up.
///
/// Sibling order is layout, draw and hit order: a later sibling is drawn over an earlier one, children over
/// their parent. Canvases draw by sorting order, higher over lower. A canvas also names the inline pictures of
/// its labels (`textPictures`).
class Canvas final : public Component {
 public:
  /// Enabled root canvases (those inside no other), lowest sorting order first.
  static std::vector<Canvas*> All();
  /// Every element under a screen point over all canvases, topmost first (see Raycast).
  static std::vector<GameObject*> RaycastAll(glm::vec2 screenPoint);

  float ScaleFactor() const { return _scale; }
  /// Canvas units.
  glm::vec2 Size() const { return _size; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  glm::vec2 ReferenceSize() const;
  /// Scales by width (0), by height (1) or in between, geometrically, instead of fitting the reference in.
  void SetMatchWidthOrHeight(float match) { _match = match; }
  /// Inside no other canvas. A canvas inside another is one of its elements: laid out, drawn and hit with it.
  bool IsRoot() const;

  /// Screen pixels (top left, y down) to canvas units, and back.
  glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
  glm::vec2 CanvasToScreen(glm::vec2 point) const;

  /// Sizes the canvas to the screen and places every active element.
  void Layout();
  /// Lays out, then adds every visible graphic's triangles in draw order.
  void Fill(CanvasMesh& mesh);
  /// Lays out, then appends the objects of every graphic under the point that takes hits, topmost first: active,
  /// enabled, hit flag set, not in a group that lets hits through, and inside every mask above it.
  void Raycast(glm::vec2 screenPoint, std::vector<GameObject*>& hits);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void LayOutChildren(Transform& parent, const Rect& parentRect);

  glm::vec2 _portraitReference{720, 1280};
  glm::vec2 _landscapeReference{1280, 720};
  int _sortingOrder = 0;
  std::vector<TextPicture> _textPictures;
  float _scale = 1;
  glm::vec2 _size{1280, 720};
  std::optional<float> _match;  // none: the reference fits the screen
};

}  // namespace korvath
