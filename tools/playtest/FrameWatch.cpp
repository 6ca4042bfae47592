// `watch frames`: from then on every frame the playtest runs is timed as a frame on screen would be: the game's own
// CPU on its thread (logic, physics, animators, particles, sound started) plus gathering and batching the play
// field's and the interface's draw lists (the atlas drawn once first, untimed, as the game on screen has by then),
// and the frame's wall time. `watch frames drawn` draws every frame on the offscreen display instead, play field
// and interface, as the game does on screen: the atlas at the screen's density, its pages and every label's and
// world text's texture made when first drawn, and a capture drawn into a picture of its own; one untimed frame is
// drawn first, as the game on screen has drawn since its first frame. `print state` then adds `watchedFrames`,
// `medianFrameMs` and `p99FrameMs`, `worstFrameMs` (own CPU), `worstFrameWallMs`, `worstFrameBlock` (the block
// ahead during that frame), `worstFrameDeath` (1 when the hero was dead at its end), `framesOver16` (frames of more
// than 16 ms of own CPU), `mostDrawCalls` (of a frame) and `worstFirstMs` with `worstFirst`: the worst frame in which
// a block first appeared in the scene or a world was entered, and what it was (`none` before any).
// `watch frames` again starts afresh; docs/benchmarks.md keeps what it measured.
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "ScreenWork.h"
#include "Script.h"
#include "core/EnumText.h"
#include "level/LevelBlock.h"
#include "level/LevelController.h"
#include "platform/graphics/Graphics.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {
namespace {

constexpr double kBudgetMs = 16;

struct Watch {
  bool on = false;
  std::vector<double> times;  // own CPU of each frame, ms
  int over = 0;
  double worstMs = 0;
  double worstWallMs = 0;
  std::string worstBlock = "none";
  bool worstDeath = false;
  bool drawn = false;  // the frame itself drew everything: no draw list of our own
  int mostDrawCalls = 0;
  std::set<std::string> blocksMet;
  WorldName world = WorldName::Summerland;
  double worstFirstMs = 0;
  std::string worstFirst = "none";
};
Watch watch;

std::string BlockAhead() {
  const LevelController* level = GameObject::FindObjectOfType<LevelController>();
  const LevelBlock* block = level ? level->CurrentBlock.Get() : nullptr;
  return block ? block->GetGameObject().Name() : std::string("none");
}

// What first appeared during the frame just run: a world entered, a block laid that had not been; empty if none.
std::string FirstAppearance() {
  std::string what;
  if (const WorldName world = LevelController::CurrentWorldName().Value(); world != watch.world) {
    watch.world = world;
    what = std::string(EnumText(world));
  }
  for (const LevelBlock* block : GameObject::FindObjectsOfType<LevelBlock>())
    if (watch.blocksMet.insert(block->GetGameObject().Name()).second)
      what += (what.empty() ? "" : " ") + block->GetGameObject().Name();
  return what;
}

void Observe(double cpuSeconds, double wallSeconds) {
  double drawSeconds = 0;
  int calls = Graphics::Get().LastDrawCalls();
  if (!watch.drawn) {
    const double begin = ScreenWork::ThreadCpuSeconds();
    calls = ScreenWork::Gather();
    drawSeconds = ScreenWork::ThreadCpuSeconds() - begin;
  }
  const double ms = (cpuSeconds + drawSeconds) * 1000;
  watch.times.push_back(ms);
  watch.mostDrawCalls = std::max(watch.mostDrawCalls, calls);
  if (ms > kBudgetMs) ++watch.over;
  if (ms > watch.worstMs) {
    watch.worstMs = ms;
    watch.worstWallMs = (wallSeconds + drawSeconds) * 1000;
    watch.worstBlock = BlockAhead();
    const CharacterController* hero = GameController::PlayerCharacter();
    watch.worstDeath = hero && hero->IsDead;
  }
  if (const std::string first = FirstAppearance(); !first.empty() && ms > watch.worstFirstMs) {
    watch.worstFirstMs = ms;
    watch.worstFirst = first;
  }
}

bool WatchFrames(const ScriptLine& line, std::string& failure) {
  const bool drawn = line.words.size() == 3 && line.words[2] == "drawn";
  if ((line.words.size() != 2 && !drawn) || line.words[1] != "frames") {
    failure = "usage: watch frames [drawn]";
    return false;
  }
  watch = Watch{true};
  watch.drawn = drawn;
  GameProcess::Current().Boot();
  if (drawn && !Graphics::Get().Drawing()) {
    // The game on screen has drawn since its first frame: draw one untimed, as it would have.
    Graphics::Get().SetDrawing(true);
    GameProcess::Current().RunFrames(1);
  }
  ScreenWork::Prepare();
  Graphics::Get().SetDrawing(drawn);
  watch.world = LevelController::CurrentWorldName().Value();
  for (const LevelBlock* block : GameObject::FindObjectsOfType<LevelBlock>())
    watch.blocksMet.insert(block->GetGameObject().Name());
  GameProcess::Current().SetFrameObserver(Observe);
  return true;
}

void PrintWatch(PlaytestHooks::StateLines& lines) {
  if (!watch.on) return;
  std::vector<double> sorted = watch.times;
  std::sort(sorted.begin(), sorted.end());
  const auto at = [&](double share) {
    return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * sorted.size()))];
  };
  lines.emplace_back("watchedFrames", std::to_string(watch.times.size()));
  lines.emplace_back("medianFrameMs", fmt::format("{:.3f}", at(0.5)));
  lines.emplace_back("p99FrameMs", fmt::format("{:.3f}", at(0.99)));
  lines.emplace_back("worstFrameMs", fmt::format("{:.2f}", watch.worstMs));
  lines.emplace_back("worstFrameWallMs", fmt::format("{:.2f}", watch.worstWallMs));
  lines.emplace_back("worstFrameBlock", watch.worstBlock);
  lines.emplace_back("worstFrameDeath", watch.worstDeath ? "1" : "0");
  lines.emplace_back("framesOver16", std::to_string(watch.over));
  lines.emplace_back("mostDrawCalls", std::to_string(watch.mostDrawCalls));
  lines.emplace_back("worstFirstMs", fmt::format("{:.2f}", watch.worstFirstMs));
  lines.emplace_back("worstFirst", watch.worstFirst);
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("watch", WatchFrames);
  PlaytestHooks::AddStatePrinter(PrintWatch);
  return true;
}();

}  // namespace
}  // namespace korvath
