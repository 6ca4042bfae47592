/*
 * Turns a sprite component into textured quads on a `DrawList`, and reports the box it covers for
 * bounds queries. Both paths start from local units around the pivot, mirror there when flipped,
 * and only then go through the object's `LocalToWorld` matrix. A simple sprite is one quad taken
 * from its atlas raster; a tiled one is a grid of quads clipped to an area. Page textures are
 * asked of the shared `SpriteAtlas` at draw time.
 */
#include "platform/graphics/SpriteRenderer.h"

#include <cmath>
#include <glm/mat3x3.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(SpriteRenderer);
namespace {

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1)); }

// Takes the extremes over all four corners, because under rotation any of them can be the
// outermost: a unit square turned by 45 degrees needs a box about 1.41 wide.
void WorldBox(const glm::mat3& m, glm::vec2 min, glm::vec2 max, glm::vec2& outMin, glm::vec2& outMax) {
  const glm::vec2 corners[4] = {Apply(m, min), Apply(m, {max.x, min.y}), Apply(m, max), Apply(m, {min.x, max.y})};
  outMin = outMax = corners[0];
  for (const glm::vec2& corner : corners) {
    outMin = glm::min(outMin, corner);
    outMax = glm::max(outMax, corner);
  }
}

// Reflects the interval [low, high] through 0.
void Mirror(float& low, float& high) {
  // Negating swaps the ends, so they trade places to keep low <= high: [-1, 3] becomes [-3, 1].
  float reflectedLow = -high;
  high = -low;
  low = reflectedLow;
}

}  // namespace

bool SpriteRenderer::LocalBox(glm::vec2& min, glm::vec2& max) const {
  const Sprite* sprite = _sprite.Get();
  if (!sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0) return false;
  if (_drawMode == DrawMode::Tiled) {
    glm::vec2 pivot = sprite->PivotFraction();
    // With a pivot fraction of 0.25 and an area 8 wide, x runs from -2 to 6; flipped, from -6 to
    // 2.
    min = -pivot * TiledArea(*sprite);
    max = (glm::vec2(1) - pivot) * TiledArea(*sprite);
  } else {
    min = sprite->Min();
    max = sprite->Max();
  }
  if (_flipX) Mirror(min.x, max.x);
  if (_flipY) Mirror(min.y, max.y);
  return true;
}

bool SpriteRenderer::WorldBounds(glm::vec2& min, glm::vec2& max) const {
  glm::vec2 localMin, localMax;
  if (!LocalBox(localMin, localMax)) return false;
  WorldBox(GetTransform().LocalToWorld(), localMin, localMax, min, max);
  return true;
}

void SpriteRenderer::Draw(DrawList& list) {
  const Sprite* sprite = _sprite.Get();
  if (!sprite || _color.a <= 0) return;
  const Sprite::Raster& raster = sprite->GetRaster();
  if (raster.page < 0) return;
  const glm::mat3 world = GetTransform().LocalToWorld();
  float z = Depth();
  if (_drawMode == DrawMode::Tiled) {
    DrawTiled(list, *sprite, world, z);
    return;
  }
  glm::vec2 min = raster.quadMin, max = raster.quadMax;
  glm::vec2 uvMin = raster.uvMin, uvMax = raster.uvMax;
  // The mirrored box is still ordered min to max, so moving it does not reverse the picture;
  // swapping the UV ends does.
  if (_flipX) {
    Mirror(min.x, max.x);
    std::swap(uvMin.x, uvMax.x);
  }
  if (_flipY) {
    Mirror(min.y, max.y);
    std::swap(uvMin.y, uvMax.y);
  }
  const glm::vec2 corners[4] = {Apply(world, {min.x, max.y}), Apply(world, max), Apply(world, {max.x, min.y}),
                                Apply(world, min)};
  list.AddQuad(z, SortingOrder(), SpriteAtlas::Get().Texture(raster.page, Greyscale()), corners, uvMin, uvMax, _color);
}

void SpriteRenderer::DrawTiled(DrawList& list, const Sprite& sprite, const glm::mat3& world, float z) {
  const Sprite::Raster& raster = sprite.GetRaster();
  glm::vec2 inkUvMin, inkUvMax;
  sprite.RepeatedUv(inkUvMin, inkUvMax);
  auto uvAt = [&](glm::vec2 local) {
    glm::vec2 t = (local - sprite.Min()) / sprite.Size();
    return inkUvMin + t * (inkUvMax - inkUvMin);
  };
  glm::vec2 tile = sprite.Size();
  glm::vec2 pivot = sprite.PivotFraction();
  glm::vec2 area = TiledArea(sprite);
  glm::vec2 areaMin = -pivot * area, areaMax = (glm::vec2(1) - pivot) * area;
  glm::vec2 shift = _tileOffset + _scrollSpeed * static_cast<float>(Time::Now());
  // Keeps only the fraction of a tile, in [0, 1), for negative scrolling too: -0.25 becomes 0.75.
  shift -= glm::floor(shift);
  SDL_Texture* texture = SpriteAtlas::Get().Texture(raster.page, Greyscale());
  // Starts at most one tile before the area, so the shifted pattern leaves no gap at its low
  // edges. With areaMin 0, tile 2 and shift 0.25, the first cell spans -1.5 to 0.5; clipped to 0
  // to 0.5, it shows the last quarter of the sprite.
  glm::vec2 start = areaMin - (glm::vec2(1) - shift) * tile;
  for (float y = start.y; y < areaMax.y; y += tile.y) {
    for (float x = start.x; x < areaMax.x; x += tile.x) {
      glm::vec2 cellMin = glm::max(glm::vec2(x, y), areaMin), cellMax = glm::min(glm::vec2(x, y) + tile, areaMax);
      // At shift 0 the first row and column end exactly at the area's edge and have nothing to
      // show.
      if (cellMax.x <= cellMin.x || cellMax.y <= cellMin.y) continue;
      // The part of the sprite's ink that this cell shows.
      glm::vec2 inkMin = sprite.Min() + (cellMin - glm::vec2(x, y)),
                inkMax = sprite.Min() + (cellMax - glm::vec2(x, y));
      glm::vec2 drawMin = cellMin, drawMax = cellMax;
      glm::vec2 uvTopLeft = uvAt({inkMin.x, inkMax.y}), uvBottomRight = uvAt({inkMax.x, inkMin.y});
      // Mirrors after clipping, about the pivot, so the whole pattern flips within the box
      // `LocalBox` reports, and scrolling runs the other way.
      if (_flipX) {
        Mirror(drawMin.x, drawMax.x);
        std::swap(uvTopLeft.x, uvBottomRight.x);
      }
      if (_flipY) {
        Mirror(drawMin.y, drawMax.y);
        std::swap(uvTopLeft.y, uvBottomRight.y);
      }
      const glm::vec2 corners[4] = {Apply(world, {drawMin.x, drawMax.y}), Apply(world, drawMax),
                                    Apply(world, {drawMax.x, drawMin.y}), Apply(world, drawMin)};
      list.AddQuad(z, SortingOrder(), texture, corners, uvTopLeft, uvBottomRight, _color);
    }
  }
}

glm::vec2 SpriteRenderer::TiledArea(const Sprite& sprite) const {
  // Each axis falls back by itself: a size of {6, 0} with a 2 by 3 sprite covers 6 by 3.
  return {_size.x > 0 ? _size.x : sprite.Size().x, _size.y > 0 ? _size.y : sprite.Size().y};
}

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  // May be absent: `Draw` and `LocalBox` both return early without a sprite.
  fields("sprite", _sprite).Optional();
  fields("color", _color);
  fields("flipX", _flipX);
  fields("flipY", _flipY);
  fields("drawMode", _drawMode);
  fields("size", _size);
  fields("tileOffset", _tileOffset);
  fields("scrollSpeed", _scrollSpeed);
}

}  // namespace korvath
