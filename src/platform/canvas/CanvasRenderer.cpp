#include "platform/canvas/CanvasRenderer.h"

#include <algorithm>
#include <glm/common.hpp>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasMesh.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/TextAtlas.h"

namespace korvath {

void CanvasRenderer::Layers(const CanvasMesh& mesh, std::vector<int>& layers) {
  struct Bounds {
    glm::vec2 min, max;
    SDL_Texture* texture;
    int layer;
  };
  static std::vector<Bounds> placed;  // kept, so its buffer is not grown again every frame
  placed.clear();
  layers.clear();
  int deepest = -1;
  for (const CanvasMesh::Item& item : mesh.Items()) {
    Bounds bounds{glm::vec2(1e30f), glm::vec2(-1e30f), item.texture, 0};
    for (size_t i = 0; i < item.vertexCount; ++i) {
      glm::vec2 at = mesh.Vertices()[item.firstVertex + i].position;
      bounds.min = glm::min(bounds.min, at);
      bounds.max = glm::max(bounds.max, at);
    }
    // Above everything it overlaps: on the same layer as what shares its texture (drawn in turn within one
    // call), one layer higher than the rest. Rectangles that only touch cover no pixel in common.
    for (size_t j = placed.size(); j-- > 0 && bounds.layer <= deepest;) {
      const Bounds& below = placed[j];
      if (bounds.min.x >= below.max.x || below.min.x >= bounds.max.x || bounds.min.y >= below.max.y ||
          below.min.y >= bounds.max.y)
        continue;
      bounds.layer = std::max(bounds.layer, below.layer + (below.texture == item.texture ? 0 : 1));
    }
    deepest = std::max(deepest, bounds.layer);
    placed.push_back(bounds);
    layers.push_back(bounds.layer);
  }
}

int CanvasRenderer::Draw(DrawList& list, SDL_Renderer* renderer, glm::vec2 pixels, bool premultiplied) {
  static CanvasMesh mesh;  // kept, so their buffers are not grown again every frame
  static std::vector<int> layers;
  TextAtlas::Get().Compact();  // before any label asks where its text lies this frame
  int calls = 0;
  for (Canvas* canvas : Canvas::All()) {
    mesh.Clear();
    canvas->Fill(mesh);
    View view;
    view.center = canvas->Size() * 0.5f;
    view.halfHeight = canvas->Size().y * 0.5f;
    view.pixels = pixels;
    list.Begin(view, premultiplied);
    // The list sorts far to near, then by texture: a higher layer is nearer, and a layer's items on one texture
    // share a call, in the elements' order.
    Layers(mesh, layers);
    for (size_t n = 0; n < mesh.Items().size(); ++n) {
      const CanvasMesh::Item& item = mesh.Items()[n];
      DrawList::Span span = list.Add(-static_cast<float>(layers[n]), 0, item.texture,
                                     static_cast<int>(item.vertexCount), static_cast<int>(item.indexCount));
      for (size_t i = 0; i < item.vertexCount; ++i) {
        const CanvasVertex& vertex = mesh.Vertices()[item.firstVertex + i];
        span.vertices[i] = {list.ToScreen(vertex.position), list.VertexColor(vertex.color), {vertex.uv.x, vertex.uv.y}};
      }
      std::copy_n(mesh.Indices().begin() + static_cast<std::ptrdiff_t>(item.firstIndex), item.indexCount, span.indices);
    }
    calls += list.Flush(renderer);
  }
  return calls;
}

}  // namespace korvath
