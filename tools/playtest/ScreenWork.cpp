#include "ScreenWork.h"

#include <fmt/format.h>

#include <ctime>
#include <glm/vec2.hpp>
#include <map>
#include <string>

#include "PlaytestHooks.h"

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
  // What the drawing does before anything else: a page that a world will soon show goes up a band a frame.
  SpriteAtlas::Get().UploadNext();
  const glm::vec2 pixels(display->DrawableSize());
  int calls = 0;
  if (camera) {
    list.Begin(camera->GetView(pixels), display->Premultiplied());
    Graphics::Get().Collect(list.GetView(), list);
    calls += list.Flush(nullptr);
  }
  return calls + CanvasRenderer::Draw(list, nullptr, pixels, display->Premultiplied());
}

namespace {

// `atlasPages`: each page's rows and group, with a star when it is a whole texture; `groupsReady`: the page groups
// whose every page is a whole texture (`none`); `latePages`: pages of a group made whole in the frame that drew from
// them, not ahead.
void PrintAtlas(PlaytestHooks::StateLines& lines) {
  const SpriteAtlas& atlas = SpriteAtlas::Get();
  std::string pages;
  std::map<std::string, bool> groups;
  for (int page = 0; page < atlas.PageCount(); ++page) {
    const std::string& group = atlas.PageGroup(page);
    pages += fmt::format("{}{}{}{}", page ? " " : "", atlas.PageRows(page), group.empty() ? "" : "/" + group,
                         atlas.TextureReady(page) ? "*" : "");
    if (!group.empty()) groups.emplace(group, true).first->second &= atlas.TextureReady(page);
  }
  std::string ready;
  for (const auto& [group, whole] : groups)
    if (whole) ready += (ready.empty() ? "" : " ") + group;
  lines.emplace_back("atlasPages", pages.empty() ? "none" : pages);
  lines.emplace_back("groupsReady", ready.empty() ? "none" : ready);
  lines.emplace_back("latePages", std::to_string(atlas.LatePages()));
}

[[maybe_unused]] const bool registered = (PlaytestHooks::AddStatePrinter(PrintAtlas), true);

}  // namespace

}  // namespace korvath::ScreenWork
