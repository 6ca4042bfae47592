/*
 * Draws the sky anew for the view of the draw list it is given: first a gradient of three bands,
 * then a field of stars, both at the same depth and sorting order. Awake copies the fields into
 * the material, and Draw takes its colours, offset and speed from there. No star is stored: its
 * place, size and alpha are hashed from its cell's coordinates, so the field is the same in every
 * frame and only the drift moves it.
 */
#include "platform/graphics/SkyRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/time/Time.h"

namespace korvath {
namespace {

KORVATH_COMPONENT(SkyRenderer);

struct Ids {
  int base = Material::PropertyId("_BaseColor");
  int target = Material::PropertyId("_TargetColor");
  int offset = Material::PropertyId("_GradientOffset");
  int starsColor = Material::PropertyId("_StarsColor");
  int starsSpeed = Material::PropertyId("_StarsSpeed");
};
// The names are looked up once, on the first call, and the ids are kept from then on.
const Ids& PropertyIds() {
  static const Ids ids;
  return ids;
}

// A stable pseudo-random number in 0..1 for a cell of the star field.
float Hash(int x, int y, uint32_t salt) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ salt * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The low 24 bits over 2^24 give at least 0 and always less than 1, so a star never leaves its
  // cell.
  return static_cast<float>(h & 0xffffff) / float(0x1000000);
}

}  // namespace

void SkyRenderer::Awake() {
  Material& material = GetMaterial();
  const Ids& ids = PropertyIds();
  material.SetColor(ids.base, _baseColor);
  material.SetColor(ids.target, _targetColor);
  material.SetFloat(ids.offset, _gradientOffset);
  material.SetColor(ids.starsColor, _starsColor);
  material.SetVector(ids.starsSpeed, {_starsSpeed.x, _starsSpeed.y, 0, 0});
}

// The largest finite floats make the box overlap any view, wherever the camera stands.
bool SkyRenderer::WorldBounds(glm::vec2& min, glm::vec2& max) const {
  constexpr float kEverywhere = std::numeric_limits<float>::max();
  min = glm::vec2(-kEverywhere);
  max = glm::vec2(kEverywhere);
  return true;
}

void SkyRenderer::Draw(DrawList& list) {
  const Material& material = GetMaterial();
  const Ids& ids = PropertyIds();
  DrawGradient(list, material.GetColor(ids.base, _baseColor), material.GetColor(ids.target, _targetColor),
               material.GetFloat(ids.offset, _gradientOffset));
  Color stars = material.GetColor(ids.starsColor, _starsColor);
  glm::vec4 speed = material.GetVector(ids.starsSpeed, {_starsSpeed.x, _starsSpeed.y, 0, 0});
  if (stars.a > 0.004f) DrawStars(list, stars, {speed.x, speed.y});
}

// With an offset of 0.25 the rows sort to -0.25, 0, 0.75, 1 and clamp to 0, 0, 0.75, 1. The blend
// there is 0.25, 0.25, 1 and 1.25, so the top colour is reached three quarters up and the lowest
// band has no height.
void SkyRenderer::DrawGradient(DrawList& list, const Color& bottom, const Color& top, float offset) {
  // The blend runs over the view's height, moved by the offset and clamped at both ends; rows go where the
  // clamping bends the ramp.
  float rows[4] = {0, -offset, 1 - offset, 1};
  std::sort(std::begin(rows), std::end(rows));
  const View& view = list.GetView();
  // One percent more than the view, so that rounding leaves no gap at its edges.
  glm::vec2 half = view.HalfExtent() * 1.01f;
  float left = view.center.x - half.x, right = view.center.x + half.x;
  float low = view.center.y - half.y, height = 2 * half.y;

  // Four rows of two vertices, and three bands of two triangles each.
  DrawList::Span span = list.Add(Depth(), SortingOrder(), nullptr, 8, 18);
  for (int row = 0; row < 4; ++row) {
    float fraction = std::clamp(rows[row], 0.0f, 1.0f);
    SDL_Color color = list.VertexColor(Color::Lerp(bottom, top, fraction + offset));
    float y = low + fraction * height;
    span.vertices[2 * row] = {list.ToScreen({left, y}), color, {0, 0}};
    span.vertices[2 * row + 1] = {list.ToScreen({right, y}), color, {0, 0}};
  }
  for (int band = 0; band < 3; ++band) {
    // Corners run lower left, lower right, upper right, upper left; band 1 uses vertices 2, 3, 5
    // and 4.
    int a = 2 * band, b = a + 1, c = a + 3, d = a + 2;
    int* at = span.indices + 6 * band;
    at[0] = a, at[1] = b, at[2] = c, at[3] = a, at[4] = c, at[5] = d;
  }
}

void SkyRenderer::DrawStars(DrawList& list, const Color& color, glm::vec2 speed) {
  const View& view = list.GetView();
  glm::vec2 half = view.HalfExtent();
  // The field is fixed to the view (the sky is at infinity) and drifts by its speed in view heights a second.
  glm::vec2 drift = speed * static_cast<float>(Time::Now()) * (2 * half.y);
  const Sprite* sprite = _starSprite.Get();
  SDL_Texture* texture = nullptr;
  glm::vec2 uvMin{0, 0}, uvMax{0, 0}, quadMin{-0.5f, -0.5f}, quadMax{0.5f, 0.5f};
  // A sprite that is not on a page leaves the texture null, and the stars become diamonds.
  if (sprite && sprite->GetRaster().page >= 0) {
    const Sprite::Raster& raster = sprite->GetRaster();
    texture = SpriteAtlas::Get().Texture(raster.page, Greyscale());
    uvMin = raster.uvMin;
    uvMax = raster.uvMax;
    // Dividing by the longer side makes a star's size mean that side, with the sprite's
    // proportions kept.
    float extent = std::max(sprite->Size().x, sprite->Size().y);
    quadMin = raster.quadMin / extent;
    quadMax = raster.quadMax / extent;
  }
  // The floor keeps the divisions below from zero and limits how many cells are walked.
  float spacing = std::max(_starSpacing, 0.1f);
  // The range has a spare cell on either side for stars that reach over the edge. With half.x 5,
  // no drift and spacing 1.5 it runs from -5 to 4, while cells -4 to 3 already cover the view.
  int x0 = static_cast<int>(std::floor((-half.x - drift.x) / spacing)) - 1;
  int x1 = static_cast<int>(std::ceil((half.x - drift.x) / spacing));
  int y0 = static_cast<int>(std::floor((-half.y - drift.y) / spacing)) - 1;
  int y1 = static_cast<int>(std::ceil((half.y - drift.y) / spacing));
  float z = Depth();
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Each salt gives the same cell a separate number: 1 and 2 place the star, 3 sizes it, 4
      // dims it.
      glm::vec2 at = view.center + drift + glm::vec2(x + Hash(x, y, 1), y + Hash(x, y, 2)) * spacing;
      // From half to one and a half times _starSize: 0.125 to 0.375 for 0.25.
      float size = _starSize * (0.5f + Hash(x, y, 3));
      // Depends on the cell alone, so a star keeps its brightness over time.
      Color twinkle = color.WithAlpha(color.a * (0.55f + 0.45f * Hash(x, y, 4)));
      glm::vec2 low = at + quadMin * size, high = at + quadMax * size;
      if (texture) {
        const glm::vec2 corners[4] = {{low.x, high.y}, high, {high.x, low.y}, low};
        list.AddQuad(z, SortingOrder(), texture, corners, uvMin, uvMax, twinkle);
      } else {
        // A small diamond when no star is drawn in the art.
        glm::vec2 centre = (low + high) * 0.5f, r = (high - low) * 0.5f;
        DrawList::Span span = list.Add(z, SortingOrder(), nullptr, 4, 6);
        SDL_Color tint = list.VertexColor(twinkle);
        const glm::vec2 points[4] = {{centre.x, centre.y + r.y},
                                     {centre.x + r.x, centre.y},
                                     {centre.x, centre.y - r.y},
                                     {centre.x - r.x, centre.y}};
        for (int i = 0; i < 4; ++i) span.vertices[i] = {list.ToScreen(points[i]), tint, {0, 0}};
        // Two triangles that share the diamond's upright diagonal.
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        std::copy(std::begin(quad), std::end(quad), span.indices);
      }
    }
  }
}

void SkyRenderer::Describe(Fields& fields) {
  // The base adds the sorting order and the greyscale flag, which DrawStars uses to choose the
  // texture.
  Renderer::Describe(fields);
  fields("baseColor", _baseColor);
  fields("targetColor", _targetColor);
  fields("gradientOffset", _gradientOffset);
  fields("starsColor", _starsColor);
  fields("starsSpeed", _starsSpeed);
  fields("starSprite", _starSprite).Optional();
  fields("starSpacing", _starSpacing).Above(0);
  fields("starSize", _starSize).Above(0);
}

}  // namespace korvath
