/*
 * Keeps a triangle mesh in two forms, as it was given and cut along the whole-number lines of its
 * texture coordinates, and draws one of them. SetMesh checks the indices, stores the mesh, makes
 * the cut form and measures the local box. Draw takes the cut form when there is a sprite and the
 * plain one otherwise. WorldBounds needs only the local box and the current transform, so moving
 * the object costs no new cutting.
 */
#include "platform/graphics/MeshRenderer.h"

#include <glm/mat3x3.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/scene/Transform.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

KORVATH_COMPONENT(MeshRenderer);

MeshVertex Mix(const MeshVertex& a, const MeshVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, Color::Lerp(a.color, b.color, t)};
}

// Keeps the part of a convex polygon where uv[axis] * sign >= bound * sign.
void Clip(std::vector<MeshVertex>& polygon, std::vector<MeshVertex>& scratch, int axis, float bound, float sign) {
  // Walks the edges a to b, keeping each corner inside the bound and adding a point where an edge
  // crosses it. With sign -1 the same test keeps the side below the bound. An empty polygon stays
  // empty, since the loop never runs.
  scratch.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const MeshVertex& a = polygon[i];
    const MeshVertex& b = polygon[(i + 1) % polygon.size()];
    float da = (a.uv[axis] - bound) * sign, db = (b.uv[axis] - bound) * sign;
    if (da >= 0) scratch.push_back(a);
    // One distance is negative and the other is not, so the divisor cannot be zero. With da = 0.25
    // and db = -0.75 the crossing lies at t = 0.25.
    if ((da >= 0) != (db >= 0)) scratch.push_back(Mix(a, b, da / (da - db)));
  }
  polygon.swap(scratch);
}

// Cuts each triangle along the whole-number lines of its texture coordinates and moves every piece's
// coordinates into 0..1.
void CutAtTiles(const std::vector<MeshVertex>& vertices, const std::vector<int>& indices,
                std::vector<MeshVertex>& outVertices, std::vector<int>& outIndices) {
  outVertices.clear();
  outIndices.clear();
  std::vector<MeshVertex> polygon, scratch;
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const MeshVertex* corner[3] = {&vertices[static_cast<size_t>(indices[t])],
                                   &vertices[static_cast<size_t>(indices[t + 1])],
                                   &vertices[static_cast<size_t>(indices[t + 2])]};
    glm::vec2 low = glm::min(glm::min(corner[0]->uv, corner[1]->uv), corner[2]->uv);
    glm::vec2 high = glm::max(glm::max(corner[0]->uv, corner[1]->uv), corner[2]->uv);
    // Tiles touched on each axis: u from 0.5 to 2.0 gives first 0 and last 1, because a triangle
    // that ends exactly on 2 does not enter tile 2.
    glm::ivec2 first(glm::floor(low)), last(glm::ceil(high) - glm::vec2(1));
    // A triangle whose u is 1 at all corners gives first 1 and last 0; without this it would get
    // no tile and vanish.
    last = glm::max(first, last);
    for (int cy = first.y; cy <= last.y; ++cy) {
      for (int cx = first.x; cx <= last.x; ++cx) {
        polygon = {*corner[0], *corner[1], *corner[2]};
        Clip(polygon, scratch, 0, float(cx), 1);
        Clip(polygon, scratch, 0, float(cx + 1), -1);
        Clip(polygon, scratch, 1, float(cy), 1);
        Clip(polygon, scratch, 1, float(cy + 1), -1);
        // The tile range covers the triangle's bounding box, so some of its tiles may miss the
        // triangle itself.
        if (polygon.size() < 3) continue;
        int base = static_cast<int>(outVertices.size());
        for (MeshVertex& vertex : polygon) {
          // The clamp takes off rounding errors from the cuts, which could otherwise sample just
          // outside the sprite.
          vertex.uv = glm::clamp(vertex.uv - glm::vec2(cx, cy), glm::vec2(0), glm::vec2(1));
          outVertices.push_back(vertex);
        }
        // A clipped triangle stays convex, so a fan from its first corner fills it: five corners
        // give 0 1 2, 0 2 3 and 0 3 4.
        for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k) {
          outIndices.push_back(base);
          outIndices.push_back(base + k);
          outIndices.push_back(base + k + 1);
        }
      }
    }
  }
}

}  // namespace

void MeshRenderer::SetMesh(std::vector<MeshVertex> vertices, std::vector<int> indices) {
  // Indices left over after the last full triangle are cut off: 7 become 6. One bad index among
  // the rest empties the whole mesh, and the previous mesh is replaced all the same.
  size_t whole = indices.size() - indices.size() % 3;
  for (size_t i = 0; i < whole; ++i) {
    if (indices[i] >= 0 && static_cast<size_t>(indices[i]) < vertices.size()) continue;
    Log::Error("A mesh index points past its {} vertices; the mesh is dropped", vertices.size());
    vertices.clear();
    whole = 0;
    break;
  }
  indices.resize(whole);
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  // Runs only after the check above, since the cutting reads vertices by index unchecked. It is
  // done even without a sprite, so that one can be set later without setting the mesh again.
  CutAtTiles(_vertices, _indices, _cutVertices, _cutIndices);
  _localMin = _localMax = _vertices.empty() ? glm::vec2(0) : _vertices.front().position;
  for (const MeshVertex& vertex : _vertices) {
    _localMin = glm::min(_localMin, vertex.position);
    _localMax = glm::max(_localMax, vertex.position);
  }
}

bool MeshRenderer::WorldBounds(glm::vec2& min, glm::vec2& max) const {
  if (_indices.empty()) return false;
  glm::mat3 world = GetTransform().LocalToWorld();
  // All four corners are transformed because under a rotation any of them can become the
  // outermost. When there are no triangles, min and max are left untouched.
  const glm::vec2 corners[4] = {_localMin, {_localMax.x, _localMin.y}, _localMax, {_localMin.x, _localMax.y}};
  min = max = glm::vec2(world * glm::vec3(corners[0], 1));
  for (const glm::vec2& corner : corners) {
    glm::vec2 at(world * glm::vec3(corner, 1));
    min = glm::min(min, at);
    max = glm::max(max, at);
  }
  return true;
}

void MeshRenderer::Draw(DrawList& list) {
  if (_indices.empty()) return;
  const Sprite* sprite = _sprite.Get();
  SDL_Texture* texture = nullptr;
  glm::vec2 uvLow{0, 0}, uvHigh{0, 0};
  if (sprite) {
    const Sprite::Raster& raster = sprite->GetRaster();
    if (raster.page < 0) return;
    texture = SpriteAtlas::Get().Texture(raster.page, Greyscale());
    sprite->RepeatedUv(uvLow, uvHigh);
  }
  glm::mat3 world = GetTransform().LocalToWorld();
  const std::vector<MeshVertex>& vertices = sprite ? _cutVertices : _vertices;
  const std::vector<int>& indices = sprite ? _cutIndices : _indices;
  if (indices.empty()) return;
  DrawList::Span span =
      list.Add(Depth(), SortingOrder(), texture, static_cast<int>(vertices.size()), static_cast<int>(indices.size()));
  for (size_t i = 0; i < vertices.size(); ++i) {
    const MeshVertex& vertex = vertices[i];
    glm::vec2 uv = vertex.uv;
    // Maps 0..1 onto the sprite's part of the page: between 0.25 and 0.5, a u of 0.5 becomes
    // 0.375. Without a sprite both ends are 0, and so is every coordinate.
    span.vertices[i] = {list.ToScreen(glm::vec2(world * glm::vec3(vertex.position, 1))),
                        list.VertexColor(vertex.color * _color),
                        {uvLow.x + uv.x * (uvHigh.x - uvLow.x), uvLow.y + uv.y * (uvHigh.y - uvLow.y)}};
  }
  std::copy(indices.begin(), indices.end(), span.indices);
}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", _sprite).Optional();
  fields("color", _color);
}

}  // namespace korvath
