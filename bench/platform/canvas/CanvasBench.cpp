// The interface's costs per frame: a label drawn anew, and a screenful of elements laid out, filled and hit.
#include <benchmark/benchmark.h>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasMesh.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/text/TextRasterizer.h"

namespace korvath {
namespace {

// The request is built once outside the loop, so only Render is timed. Its text mixes plain words
// with a colour tag and a sprite tag, which makes this the heavier of the two label cases.
void LabelRender(benchmark::State& state) {
  TextRequest request;
  request.text = "Collect <color=#ffd040>25</color> coins <sprite name=\"Coins\"> before the night falls";
  request.style.size = 36;
  request.style.bold = true;
  request.style.outlineWidth = 3;
  request.box = {400, 120};
  request.density = 1.5f;
  for (auto _ : state) benchmark::DoNotOptimize(TextRasterizer::Render(request));
}
BENCHMARK(LabelRender)->Unit(benchmark::kMillisecond);

// The usual label: a short word or number, outlined.
void LabelRenderShort(benchmark::State& state) {
  TextRequest request;
  request.text = "Play 25";
  request.style.size = 36;
  request.style.bold = true;
  request.style.outlineWidth = 3;
  request.box = {300, 80};
  request.density = 1.5f;
  for (auto _ : state) benchmark::DoNotOptimize(TextRasterizer::Render(request));
}
BENCHMARK(LabelRenderShort)->Unit(benchmark::kMillisecond);

// A canvas of 20 panels, each with 12 images and 3 labels: 320 elements.
GameObject& Screenful() {
  Screen::SetSize({1280, 720});
  GameObject& root = GameObject::Create("UI");
  root.AddComponent<Canvas>();
  for (int p = 0; p < 20; ++p) {
    GameObject& panel = GameObject::Create("Panel", &root.GetTransform());
    auto& rect = panel.AddComponent<RectTransform>();
    // Panels fill a grid of 5 columns and 4 rows centred on zero: panel 7 is column 2, row 1, so
    // it gets x = 2 * 240 - 480 = 0 and y = 160 - 240 = -80. The steps of 240 and 160 exceed the
    // panel size set below, so neighbours don't overlap.
    rect.SetAnchoredPosition({static_cast<float>(p % 5) * 240 - 480, static_cast<float>(p / 5) * 160 - 240});
    rect.SetSizeDelta({220, 150});
    panel.AddComponent<CanvasImage>();
    for (int i = 0; i < 15; ++i) {
      GameObject& item = GameObject::Create("Item", &panel.GetTransform());
      auto& itemRect = item.AddComponent<RectTransform>();
      // Anchors are fractions of the panel, cut into 5 columns and 3 rows. Item 7 is column 2, row
      // 1, and spans 0.4 to 0.6 across and 1/3 to 2/3 the other way.
      itemRect.SetAnchorMin({static_cast<float>(i % 5) / 5, static_cast<float>(i / 5) / 3});
      itemRect.SetAnchorMax({static_cast<float>(i % 5 + 1) / 5, static_cast<float>(i / 5 + 1) / 3});
      itemRect.SetSizeDelta({-4, -4});
      if (i < 12) {
        item.AddComponent<CanvasImage>().SetColor({0.5f, 0.6f, 0.7f, 1});
      } else {
        item.AddComponent<Label>().SetText("12");
      }
    }
  }
  return root;
}

void CanvasFill(benchmark::State& state) {
  GameObject& root = Screenful();
  Canvas& canvas = *root.GetComponent<Canvas>();
  CanvasMesh mesh;
  canvas.Fill(mesh);  // the labels are drawn once, then kept
  for (auto _ : state) {
    // Emptying the mesh before each Fill makes every pass start from the same state, and the
    // vertices of earlier passes are not carried along.
    mesh.Clear();
    canvas.Fill(mesh);
    benchmark::DoNotOptimize(mesh.Vertices().data());
  }
  // The benchmark library may call this function several times while it settles on an iteration
  // count. Without this clean-up each call would leave another 320 elements behind for later
  // measurements.
  Scene::Unload(false);
  Scene::CarryOutDestruction();
}
BENCHMARK(CanvasFill)->Unit(benchmark::kMicrosecond);

void CanvasRaycast(benchmark::State& state) {
  Screenful();
  // RaycastAll is static and is given only a point, here the middle of the 1280 by 720 screen, so
  // a canvas left over from another benchmark could change the result.
  for (auto _ : state) benchmark::DoNotOptimize(Canvas::RaycastAll({640, 360}));
  Scene::Unload(false);
  Scene::CarryOutDestruction();
}
BENCHMARK(CanvasRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvath
