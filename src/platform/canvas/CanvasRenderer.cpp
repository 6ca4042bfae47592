#include "platform/canvas/CanvasRenderer.h"

#include <algorithm>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasMesh.h"
#include "platform/graphics/DrawList.h"

namespace korvath {

int CanvasRenderer::Draw(DrawList& list, SDL_Renderer* renderer, glm::vec2 pixels, bool premultiplied) {
  static CanvasMesh mesh;  // kept, so its buffers are not grown again every frame
  int calls = 0;
  for (Canvas* canvas : Canvas::All()) {
    mesh.Clear();
    canvas->Fill(mesh);
    View view;
    view.center = canvas->Size() * 0.5f;
    view.halfHeight = canvas->Size().y * 0.5f;
    view.pixels = pixels;
    list.Begin(view, premultiplied);
    // The list sorts far to near; each item a little nearer than the one before keeps the elements' order.
    float z = 0;
    for (const CanvasMesh::Item& item : mesh.Items()) {
      DrawList::Span span =
          list.Add(z, 0, item.texture, static_cast<int>(item.vertexCount), static_cast<int>(item.indexCount));
      z -= 1;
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
