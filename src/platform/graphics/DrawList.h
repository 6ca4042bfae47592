#pragma once
#include <SDL_render.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/graphics/View.h"
#include "platform/support/Color.h"

namespace korvath {

/// A frame's drawing, gathered from every renderer and then sent in as few draw calls as the order allows.
///
/// Items are sorted far to near: larger z first (smaller z is nearer), then by sorting order (higher is
/// nearer), then by texture, so items on one atlas page at one depth share a call. An item nearer than a call on
/// its texture joins that call when nothing between them overlaps it on the screen, which draws the same
/// picture. Vertices arrive in world units and leave in pixels. Nothing is allocated once the buffers have grown
/// to a frame's size.
class DrawList {
 public:
  /// Room for `vertexCount` vertices and `indexCount` indices of one item; indices count from the item's first
  /// vertex. Fill both before the next Add.
  struct Span {
    SDL_Vertex* vertices;
    int* indices;
  };

  void Begin(const View& view, bool premultiplied);
  const View& GetView() const { return _view; }

  Span Add(float z, int order, SDL_Texture* texture, int vertexCount, int indexCount);
  /// A textured quad: corners in world units (top left, top right, bottom right, bottom left), texture
  /// coordinates from `uvMin` (top left) to `uvMax` (bottom right).
  void AddQuad(float z, int order, SDL_Texture* texture, const glm::vec2 (&corners)[4], glm::vec2 uvMin,
               glm::vec2 uvMax, const Color& color);

  /// Sorts and draws; returns the number of draw calls made.
  int Flush(SDL_Renderer* renderer);

  /// The colour as a vertex colour for this frame (premultiplied when blending is).
  SDL_Color VertexColor(const Color& color) const;
  /// World to pixels for a vertex written by hand.
  SDL_FPoint ToScreen(glm::vec2 world) const {
    glm::vec2 at = _view.ToScreen(world);
    return {at.x, at.y};
  }

  size_t ItemCount() const { return _items.size(); }
  /// The last flush's vertices in drawing order.
  const std::vector<SDL_Vertex>& SortedVertices() const { return _sortedVertices; }
  int DrawCalls() const { return _drawCalls; }

 private:
  struct Item {
    uint64_t key;  // depth, order, texture
    uint32_t sequence;
    uint32_t firstVertex;
    uint32_t vertexCount;
    uint32_t firstIndex;
    uint32_t indexCount;
    SDL_Texture* texture;
  };
  struct Box {
    SDL_FPoint min, max;
  };
  struct Batch {
    SDL_Texture* texture;
    Box box;         // around everything in the call, in pixels
    uint32_t first;  // its first item's place in the drawing order, while the order is made
  };
  static constexpr size_t kLookBack = 16;  // calls an item may be moved back over to join one on its texture
  uint16_t TextureSlot(SDL_Texture* texture);

  View _view;
  bool _premultiplied = true;
  std::vector<Item> _items;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<SDL_Vertex> _sortedVertices;
  std::vector<int> _sortedIndices;
  std::vector<SDL_Texture*> _textures;  // this frame's textures, by first use
  std::vector<Batch> _batches;          // the flush's calls, in drawing order
  std::vector<uint32_t> _batchOf;       // each sorted item's call
  std::vector<uint32_t> _drawOrder;     // the sorted items by call
  int _drawCalls = 0;
};

}  // namespace korvath
