/*
 * Gathers one view's geometry as keyed items over shared vertex and index arrays, then sorts,
 * batches and submits it. Begin sets the view and blending that later vertices are converted with,
 * so it comes before any Add; Add and AddQuad append, and Flush does the rest. Flush leaves the
 * items and the call count in place, so each new view needs its own Begin.
 */
#include "platform/graphics/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace korvath {
namespace {

// Floats as unsigned integers that sort in the same order.
uint32_t SortableFloat(float value) {
  // Positive floats already sort by their bits and only need the top bit set; negative ones sort
  // backwards, so all their bits flip. -2 gives 0x3FFFFFFF, -1 gives 0x407FFFFF and 1 gives
  // 0xBF800000, in rising order.
  uint32_t bits = std::bit_cast<uint32_t>(value);
  return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

Uint8 Byte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void DrawList::Begin(const View& view, bool premultiplied) {
  _view = view;
  _premultiplied = premultiplied;
  _items.clear();
  _vertices.clear();
  _indices.clear();
  _textures.clear();
  _drawCalls = 0;
}

// Slots only group equal textures in the sort key; Flush compares the pointers themselves when it
// forms calls. Null takes a slot like any other texture.
uint16_t DrawList::TextureSlot(SDL_Texture* texture) {
  for (size_t i = 0; i < _textures.size(); ++i)
    if (_textures[i] == texture) return static_cast<uint16_t>(i);
  _textures.push_back(texture);
  return static_cast<uint16_t>(_textures.size() - 1);
}

SDL_Color DrawList::VertexColor(const Color& color) const {
  float alpha = std::clamp(color.a, 0.0f, 1.0f);
  // With alpha 0.5, full red becomes 255 here and 128 in the premultiplied case below; alpha is
  // 128 in both.
  if (!_premultiplied) return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(alpha)};
  return {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(alpha)};
}

DrawList::Span DrawList::Add(float z, int order, SDL_Texture* texture, int vertexCount, int indexCount) {
  // Far first: a larger z sorts earlier, so its bits are inverted; a higher order draws later.
  uint64_t depth = ~SortableFloat(z);
  // Shifts -32768..32767 to 0..65535 so that negative orders sort first in an unsigned field;
  // orders beyond either end tie with that end.
  uint64_t layer = static_cast<uint64_t>(std::clamp(order, -32768, 32767) + 32768);
  // Depth fills the top 32 bits, order the next 16, the texture slot the last 16. For z 1, order 0
  // and slot 2 the key is 0x407FFFFF80000002; z 2 starts with 0x3FFFFFFF, so it sorts before, as
  // the farther one.
  Item item{(depth << 32) | (layer << 16) | TextureSlot(texture),
            static_cast<uint32_t>(_items.size()),
            static_cast<uint32_t>(_vertices.size()),
            static_cast<uint32_t>(vertexCount),
            static_cast<uint32_t>(_indices.size()),
            static_cast<uint32_t>(indexCount),
            texture};
  _items.push_back(item);
  _vertices.resize(_vertices.size() + static_cast<size_t>(vertexCount));
  _indices.resize(_indices.size() + static_cast<size_t>(indexCount));
  // These point into the shared vectors, which the next Add may reallocate, leaving the pointers
  // dangling.
  return {_vertices.data() + item.firstVertex, _indices.data() + item.firstIndex};
}

void DrawList::AddQuad(float z, int order, SDL_Texture* texture, const glm::vec2 (&corners)[4], glm::vec2 uvMin,
                       glm::vec2 uvMax, const Color& color) {
  Span span = Add(z, order, texture, 4, 6);
  SDL_Color tint = VertexColor(color);
  const glm::vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  for (int i = 0; i < 4; ++i) span.vertices[i] = {ToScreen(corners[i]), tint, {uv[i].x, uv[i].y}};
  // Two triangles that share the diagonal from top left to bottom right.
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  std::copy(std::begin(kQuad), std::end(kQuad), span.indices);
}

int DrawList::Flush(SDL_Renderer* renderer) {
  // std::sort is not stable, so the sequence number keeps items with equal keys in the order they
  // were added.
  std::sort(_items.begin(), _items.end(),
            [](const Item& a, const Item& b) { return a.key != b.key ? a.key < b.key : a.sequence < b.sequence; });

  // An item joins the latest call on its texture when nothing drawn after that call overlaps it: it then covers
  // no pixel that a later item covers, so drawing it earlier leaves the picture as it is. Calls are looked back
  // over a few at most, and a call's box grows with what joins it.
  _batches.clear();
  _batchOf.resize(_items.size());
  for (size_t i = 0; i < _items.size(); ++i) {
    const Item& item = _items[i];
    // Starts inside out, so the first vertex sets both corners; an item without vertices overlaps
    // nothing.
    Box box{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (uint32_t v = 0; v < item.vertexCount; ++v) {
      const SDL_FPoint& at = _vertices[item.firstVertex + v].position;
      box.min = {std::min(box.min.x, at.x), std::min(box.min.y, at.y)};
      box.max = {std::max(box.max.x, at.x), std::max(box.max.y, at.y)};
    }
    // One past the last batch means that no call was found and a new one opens.
    size_t target = _batches.size();
    for (size_t j = _batches.size(), looked = 0; j-- > 0 && looked < kLookBack; ++looked) {
      Batch& batch = _batches[j];
      // Tested before the overlap, because an item may lie over its own call: it is appended after
      // what is already there.
      if (batch.texture == item.texture) {
        target = j;
        break;
      }
      // Rectangles that only touch cover no pixel in common.
      if (box.min.x < batch.box.max.x && batch.box.min.x < box.max.x && box.min.y < batch.box.max.y &&
          batch.box.min.y < box.max.y)
        break;
    }
    if (target == _batches.size()) {
      _batches.push_back({item.texture, box, 0});
    } else {
      Box& grown = _batches[target].box;
      grown.min = {std::min(grown.min.x, box.min.x), std::min(grown.min.y, box.min.y)};
      grown.max = {std::max(grown.max.x, box.max.x), std::max(grown.max.y, box.max.y)};
    }
    _batchOf[i] = static_cast<uint32_t>(target);
  }
  // Each call's items in their sorted order, the calls in the order they were opened.
  for (Batch& batch : _batches) batch.first = 0;
  // A counting sort: count each call's items, turn the counts into starting places, then hand out
  // the places. Sorted items in calls 0, 1, 0 give counts 2 and 1, starts 0 and 2, and the drawing
  // order 0, 2, 1.
  for (size_t i = 0; i < _items.size(); ++i) ++_batches[_batchOf[i]].first;
  uint32_t first = 0;
  for (Batch& batch : _batches) first += std::exchange(batch.first, first);
  _drawOrder.resize(_items.size());
  for (size_t i = 0; i < _items.size(); ++i) _drawOrder[_batches[_batchOf[i]].first++] = static_cast<uint32_t>(i);

  _sortedVertices.clear();
  _sortedIndices.clear();
  _sortedVertices.reserve(_vertices.size());
  _sortedIndices.reserve(_indices.size());
  size_t batchVertex = 0, batchIndex = 0;
  SDL_Texture* batchTexture = nullptr;
  // Sends the vertices and indices added since the last batch start. Without a renderer it still
  // counts the call.
  auto send = [&] {
    size_t indexCount = _sortedIndices.size() - batchIndex;
    if (indexCount == 0) return;
    if (renderer)
      SDL_RenderGeometry(renderer, batchTexture, _sortedVertices.data() + batchVertex,
                         static_cast<int>(_sortedVertices.size() - batchVertex), _sortedIndices.data() + batchIndex,
                         static_cast<int>(indexCount));
    ++_drawCalls;
  };
  for (size_t n = 0; n < _drawOrder.size(); ++n) {
    const Item& item = _items[_drawOrder[n]];
    // Neighbouring batches never share a texture, since the newest batch is looked at first and
    // would have been joined, so a change of texture marks every batch boundary.
    if (n == 0 || item.texture != batchTexture) {
      send();
      batchTexture = item.texture;
      batchVertex = _sortedVertices.size();
      batchIndex = _sortedIndices.size();
    }
    // Indices count from the item's first vertex, while SDL counts from the start of the call. A
    // second quad in a call has base 4, and 0, 1, 2 become 4, 5, 6.
    int base = static_cast<int>(_sortedVertices.size() - batchVertex);
    _sortedVertices.insert(_sortedVertices.end(), _vertices.begin() + item.firstVertex,
                           _vertices.begin() + item.firstVertex + item.vertexCount);
    for (uint32_t k = 0; k < item.indexCount; ++k) _sortedIndices.push_back(_indices[item.firstIndex + k] + base);
  }
  // The loop sends a batch only when the next one begins, so the last is still waiting.
  send();
  return _drawCalls;
}

}  // namespace korvath
