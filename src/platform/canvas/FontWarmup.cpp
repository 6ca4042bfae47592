#include "platform/canvas/FontWarmup.h"

#include <algorithm>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/SceneLoader.h"
#include "platform/input/Screen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextRasterizer.h"

namespace korvath {
namespace {

FontWarmup& Instance() {
  static FontWarmup warmup;
  return warmup;
}

// After drawing, before the store commits.
constexpr int kOrder = 50;

}  // namespace

void FontWarmup::Install() {
  FontWarmup& warmup = Instance();
  FrameLoop::Remove(warmup);
  FrameLoop::Add(warmup, kOrder);
  static const bool listening = [] {
    SceneLoader::Loaded.Add(+[](const std::string&) { Instance()._stale = true; });
    return true;
  }();
  (void)listening;
}

size_t FontWarmup::Pending() { return Instance()._pending.size(); }

void FontWarmup::Gather() {
  _stale = false;
  _screen = Screen::Size();
  _language = Label::Language();
  _pending.clear();
  auto want = [&](TextStyle style, float pixelSize) {
    style.language = _language;
    if (TextRasterizer::IsPrepared(style, pixelSize)) return;
    const bool known = std::any_of(_pending.begin(), _pending.end(), [&](const Want& other) {
      return other.style.bold == style.bold && other.pixelSize == pixelSize;
    });
    if (!known) _pending.push_back({style, pixelSize});
  };
  std::vector<Canvas*> laidOut;
  for (Label* label : GameObject::FindObjectsOfType<Label>(true)) {
    const auto* rect = label->GetGameObject().GetComponent<RectTransform>();
    Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas) continue;
    if (std::find(laidOut.begin(), laidOut.end(), canvas) == laidOut.end()) {
      canvas->Layout();  // its scale for the screen as it is now
      laidOut.push_back(canvas);
    }
    const TextStyle& style = label->Style();
    want(style, style.size * canvas->ScaleFactor());
    // A shrinking label is measured at one size first; the size it shrinks to, if it must, is not known yet.
    if (style.shrinkToFit) want(style, TextRasterizer::kMeasuringSize);
  }
}

void FontWarmup::EndOfFrame() {
  if (!_stale && (Screen::Size() != _screen || Label::Language() != _language)) _stale = true;
  // A frame that laid texts out has spent its time already; a later one looks the fonts up.
  if (TextRasterizer::TakeLaidOut()) return;
  if (_stale) Gather();
  while (!_pending.empty()) {
    const Want want = _pending.back();
    _pending.pop_back();
    if (TextRasterizer::Prepare(want.style, want.pixelSize)) return;
  }
}

}  // namespace korvath
