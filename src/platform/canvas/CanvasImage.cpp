/*
 * Turns a sprite and a rectangle into coloured, textured triangles in canvas space. Fill chooses
 * between nine slices, a whole picture and a partial one, works in the element's own space, and
 * hands the shapes to an emitter that transforms the points. Two boxes must be kept apart
 * throughout: the sprite's own box, which is fitted to the element, and the raster's quad, which
 * holds the texture and may have other edges. Texture coordinates are derived from the quad, so
 * cutting a shape crops the picture instead of squeezing it.
 */
#include "platform/canvas/CanvasImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/canvas/CanvasMaterial.h"
#include "platform/canvas/CanvasMesh.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(CanvasImage);

namespace {

// Where a picture lies in the element's own space, and its texture coordinates there: `quad` is the drawn
// rectangle, `uvTopLeft` and `uvBottomRight` the coordinates of its corners.
struct Placed {
  SDL_Texture* texture = nullptr;
  Rect quad;
  glm::vec2 uvTopLeft{0, 0}, uvBottomRight{1, 1};

  glm::vec2 Uv(glm::vec2 p) const {
    glm::vec2 size = quad.Size();
    // Texture coordinates start at the top while y points up, hence the flip. In a quad from (0,
    // 0) to (100, 50), the point (25, 50) gives t = (0.25, 0). A side without length gives 0
    // instead of a division by zero.
    glm::vec2 t{size.x != 0 ? (p.x - quad.min.x) / size.x : 0, size.y != 0 ? (quad.max.y - p.y) / size.y : 0};
    return uvTopLeft + (uvBottomRight - uvTopLeft) * t;
  }
};

SDL_Texture* PageTexture(const Sprite::Raster& raster, bool grey) {
  return raster.page >= 0 ? SpriteAtlas::Get().Texture(raster.page, grey) : nullptr;
}

// Maps sprite units to the element's space so that the sprite's painted box fills `box`.
struct SpriteMap {
  glm::vec2 scale, offset;
  glm::vec2 operator()(glm::vec2 p) const { return p * scale + offset; }
};

// A sprite from (-50, -50) to (50, 50) mapped onto a box from (0, 0) to (200, 100) gets scale (2,
// 1) and offset (100, 50), which sends its corners to the box's corners. An empty side keeps scale
// 1.
SpriteMap MapOnto(const Sprite& sprite, const Rect& box) {
  glm::vec2 size = sprite.Size();
  glm::vec2 scale{size.x > 0 ? box.Size().x / size.x : 1, size.y > 0 ? box.Size().y / size.y : 1};
  return {scale, box.min - sprite.Min() * scale};
}

Placed PlaceOnto(const Sprite* sprite, const Rect& box, bool grey) {
  Placed placed;
  placed.quad = box;
  // Without a sprite on an atlas page the box stays untextured and is filled in full.
  if (!sprite || sprite->GetRaster().page < 0) return placed;
  const Sprite::Raster& raster = sprite->GetRaster();
  SpriteMap map = MapOnto(*sprite, box);
  placed.texture = PageTexture(raster, grey);
  placed.quad = {map(raster.quadMin), map(raster.quadMax)};
  placed.uvTopLeft = raster.uvMin;
  placed.uvBottomRight = raster.uvMax;
  return placed;
}

Rect KeepAspect(const Sprite* sprite, const Rect& rect) {
  if (!sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0) return rect;
  float aspect = sprite->Size().x / sprite->Size().y;
  glm::vec2 size = rect.Size();
  // The side that is too long is shortened: a 2:1 sprite in a 100 by 100 rectangle becomes 100 by
  // 50, centred.
  glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
  glm::vec2 center = rect.Center();
  return {center - fitted * 0.5f, center + fitted * 0.5f};
}

// Holds references to the mesh and the transform, so it must not outlive the Fill call that makes
// it.
class Emitter {
 public:
  Emitter(CanvasMesh& mesh, const Transform& transform, const Color& color)
      : _mesh(mesh), _transform(transform), _color(color) {}

  // A polygon in the element's space, convex, in order.
  void Polygon(const Placed& placed, const std::vector<glm::vec2>& points) {
    if (points.size() < 3) return;
    std::vector<CanvasVertex> vertices;
    std::vector<int> indices;
    for (glm::vec2 p : points) vertices.push_back({_transform.TransformPoint(p), placed.Uv(p), _color});
    // A fan around the first point: five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (size_t i = 1; i + 1 < points.size(); ++i)
      indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    _mesh.AddTriangles(placed.texture, vertices, indices);
  }
  void Box(const Placed& placed, const Rect& box) {
    if (box.Size().x <= 0 || box.Size().y <= 0) return;
    Polygon(placed, {box.min, {box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}});
  }

 private:
  CanvasMesh& _mesh;
  const Transform& _transform;
  Color _color;
};

// The part of `quad` swept clockwise (or not) from straight up around its centre by `amount` of a turn.
std::vector<glm::vec2> Sweep(const Rect& quad, const Rect& rect, float amount, bool clockwise) {
  // The centre is that of the element's rectangle, while the edges are the quad's, so the
  // distances to opposite sides can differ and are kept apart.
  glm::vec2 center = rect.Center();
  glm::vec2 half = quad.max - center, low = center - quad.min;
  // Walk the quad's boundary from the top middle, collecting corners until the sweep's end.
  auto pointAt = [&](float turn) {
    float angle = turn * 2 * static_cast<float>(M_PI);
    glm::vec2 direction{std::sin(angle) * (clockwise ? 1.0f : -1.0f), std::cos(angle)};
    // How far the ray goes before it meets a vertical side; reachY does the same for the
    // horizontal ones, and the nearer decides. A ray parallel to a side never meets it, hence
    // infinity.
    float reachX = direction.x > 0 ? half.x / direction.x : direction.x < 0 ? low.x / -direction.x : INFINITY;
    float reachY = direction.y > 0 ? half.y / direction.y : direction.y < 0 ? low.y / -direction.y : INFINITY;
    return center + direction * std::min(reachX, reachY);
  };
  // With the centre first, the emitter's fan covers the sweep even past half a turn, when the
  // outline is no longer convex.
  std::vector<glm::vec2> points{center, pointAt(0)};
  // The corners' turns, in sweep order.
  auto turnOf = [&](glm::vec2 corner) {
    glm::vec2 d = corner - center;
    float angle = std::atan2(clockwise ? d.x : -d.x, d.y);
    // atan2 gives negative angles for the second half of the turn; they are moved up so that
    // corners sort from 0 to 1.
    if (angle < 0) angle += 2 * static_cast<float>(M_PI);
    return angle / (2 * static_cast<float>(M_PI));
  };
  std::vector<std::pair<float, glm::vec2>> corners;
  for (glm::vec2 corner : {quad.max, glm::vec2(quad.max.x, quad.min.y), quad.min, glm::vec2(quad.min.x, quad.max.y)})
    corners.push_back({turnOf(corner), corner});
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // For a square quad with the same centre and an amount of 0.25, only the corner at 0.125 is
  // passed, so the shape is centre, top middle, that corner and the middle of the side.
  for (const auto& [turn, corner] : corners)
    if (turn < amount) points.push_back(corner);
  points.push_back(pointAt(amount));
  return points;
}

}  // namespace

void CanvasImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", _sprite).Optional();
  fields("type", _imageType);
  fields("border", _border);
  fields("preserveAspect", _preserveAspect);
  fields("fillAmount", _fillAmount).Range(0, 1);
  fields("fillMethod", _fillMethod);
  fields("fillOrigin", _fillOrigin).Range(0, 1);
  fields("fillClockwise", _fillClockwise);
  fields("greyscale", _greyscale);
}

void CanvasImage::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void CanvasImage::Fill(CanvasMesh& mesh, const CanvasFillContext& context) {
  RectTransform* rectTransform = GetRectTransform();
  if (!rectTransform) return;
  Color color = _color;
  color.a *= context.alpha;
  if (color.a <= 0) return;
  const Sprite* sprite = _sprite.Get();
  Rect rect = rectTransform->LocalRect();
  Emitter emit(mesh, GetTransform(), color);

  // A sliced image whose sprite has no atlas page falls through and is drawn as a plain box.
  if (_imageType == ImageType::Sliced && sprite && sprite->GetRaster().page >= 0) {
    // Borders keep their size (shrunk alike when the rectangle is smaller than both together).
    const Sprite::Raster& raster = sprite->GetRaster();
    glm::vec2 lowBorder{_border.x, _border.w}, highBorder{_border.z, _border.y};  // left-bottom, right-top
    // Works per axis: borders of 30 and 30 in a width of 40 shrink by 40 / 60 to 20 each, while
    // the height may keep its own. The tiny floor avoids dividing by zero when there is no border.
    glm::vec2 fit = glm::min(glm::vec2(1, 1), rect.Size() / glm::max(lowBorder + highBorder, glm::vec2(1e-6f)));
    glm::vec2 lowRect = lowBorder * fit, highRect = highBorder * fit;
    // The cut lines in sprite units, used for texture coordinates. They use the unshrunk borders,
    // so a shrunk border still shows its whole strip of the picture.
    float xsSprite[4] = {raster.quadMin.x, sprite->Min().x + lowBorder.x, sprite->Max().x - highBorder.x,
                         raster.quadMax.x};
    float ysSprite[4] = {raster.quadMin.y, sprite->Min().y + lowBorder.y, sprite->Max().y - highBorder.y,
                         raster.quadMax.y};
    // The same cuts in the element's space. The outer ones follow the raster's margin unscaled:
    // with the sprite starting at -50 and its quad at -52, drawing starts 2 units outside the
    // rectangle.
    float xs[4] = {rect.min.x - (sprite->Min().x - raster.quadMin.x), rect.min.x + lowRect.x, rect.max.x - highRect.x,
                   rect.max.x + (raster.quadMax.x - sprite->Max().x)};
    float ys[4] = {rect.min.y - (sprite->Min().y - raster.quadMin.y), rect.min.y + lowRect.y, rect.max.y - highRect.y,
                   rect.max.y + (raster.quadMax.y - sprite->Max().y)};
    Placed whole{PageTexture(raster, _greyscale), {raster.quadMin, raster.quadMax}, raster.uvMin, raster.uvMax};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        Rect cell{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
        // Drops the cells of a missing border, and the middle when the borders use up the whole
        // rectangle.
        if (cell.Size().x <= 0 || cell.Size().y <= 0) continue;
        // The top left corner takes the upper cut, j + 1, because y points up.
        Placed piece{whole.texture, cell, whole.Uv({xsSprite[i], ysSprite[j + 1]}),
                     whole.Uv({xsSprite[i + 1], ysSprite[j]})};
        emit.Box(piece, cell);
      }
    return;
  }

  if (_preserveAspect) rect = KeepAspect(sprite, rect);
  Placed placed = PlaceOnto(sprite, rect, _greyscale);
  // A full image is drawn over the whole quad, including any margin beyond the rectangle that a
  // partial fill would cut by its edge.
  if (_imageType != ImageType::Filled || _fillAmount >= 1) return emit.Box(placed, placed.quad);
  if (_fillAmount <= 0) return;

  Rect shown = placed.quad;
  switch (_fillMethod) {
    case FillMethod::Horizontal: {
      // Measured along the rectangle, not the quad: from 0 to 200 with an amount of 0.25, the edge
      // is at 50 for origin 0 and at 150 for any other origin, which keeps the far end.
      float edge = rect.min.x + rect.Size().x * (_fillOrigin == 0 ? _fillAmount : 1 - _fillAmount);
      (_fillOrigin == 0 ? shown.max.x : shown.min.x) = edge;
      // Passes the uncut quad for the texture coordinates, and a box that the edge has emptied
      // draws nothing.
      return emit.Box(placed, shown);
    }
    case FillMethod::Vertical: {
      float edge = rect.min.y + rect.Size().y * (_fillOrigin == 0 ? _fillAmount : 1 - _fillAmount);
      (_fillOrigin == 0 ? shown.max.y : shown.min.y) = edge;
      return emit.Box(placed, shown);
    }
    case FillMethod::Radial360: return emit.Polygon(placed, Sweep(placed.quad, rect, _fillAmount, _fillClockwise));
  }
}

// Takes over only the flag as it is now; a later change to the material does not reach the image.
void CanvasImage::SetMaterial(const CanvasMaterial& material) { _greyscale = material.Greyscale(); }

}  // namespace korvath
