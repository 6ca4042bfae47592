#include "ScreenWork.h"

#include <ctime>
#include <glm/vec2.hpp>

#include "platform/canvas/CanvasRenderer.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/SpriteAtlas.h"

namespace korvath::ScreenWork {

double ThreadCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Prepare() {
  if (!Display::Current()) return;
  Graphics::Get().Draw(false);
  // A few frames on, the game on screen has made a texture of every page.
  while (SpriteAtlas::Get().UploadNext()) {
  }
}

int Gather() {
  static DrawList list;
  const Display* display = Display::Current();
  const Camera* camera = Camera::Main();
  if (!display) return 0;
  const glm::vec2 pixels(display->DrawableSize());
  int calls = 0;
  if (camera) {
    list.Begin(camera->GetView(pixels), display->Premultiplied());
    Graphics::Get().Collect(list.GetView(), list);
    calls += list.Flush(nullptr);
  }
  return calls + CanvasRenderer::Draw(list, nullptr, pixels, display->Premultiplied());
}

}  // namespace korvath::ScreenWork
