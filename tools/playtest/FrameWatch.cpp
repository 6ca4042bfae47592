// `watch frames`: from then on every frame the playtest runs is timed as a frame on screen would be: the game's own
// CPU on its thread (logic, physics, animators, particles, sound started) plus gathering and batching the play
// field's draw list, and the frame's wall time. `watch frames drawn` draws every frame on the offscreen display
// instead, play field and interface, as the game does on screen: the atlas at the screen's density, its pages and
// every label's and world text's texture made when first drawn, and a capture drawn into a picture of its own;
// one untimed frame is drawn first, as the game on screen has drawn since its first frame. `print state` then adds
// `watchedFrames`, `worstFrameMs` (own CPU), `worstFrameWallMs`, `worstFrameBlock` (the block ahead during that frame),
// `worstFrameDeath` (1 when the hero was dead at its end) and `framesOver16` (frames of more than 16 ms of own CPU).
// `watch frames` again starts afresh; docs/benchmarks.md keeps what it measured when entering each world.
#include <fmt/format.h>

#include <ctime>
#include <string>

#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "Script.h"
#include "level/LevelBlock.h"
#include "level/LevelController.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Graphics.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {
namespace {

constexpr double kBudgetMs = 16;

struct Watch {
  bool on = false;
  int frames = 0;
  int over = 0;
  double worstMs = 0;
  double worstWallMs = 0;
  std::string worstBlock = "none";
  bool worstDeath = false;
  bool drawn = false;  // the frame itself drew everything: no draw list of our own
};
Watch watch;

double ThreadCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string BlockAhead() {
  const LevelController* level = GameObject::FindObjectOfType<LevelController>();
  const LevelBlock* block = level ? level->CurrentBlock.Get() : nullptr;
  return block ? block->GetGameObject().Name() : std::string("none");
}

void Observe(double cpuSeconds, double wallSeconds) {
  static DrawList list;
  double drawSeconds = 0;
  const Camera* camera = watch.drawn ? nullptr : Camera::Main();
  if (camera) {
    const double begin = ThreadCpuSeconds();
    list.Begin(camera->GetView(), true);
    Graphics::Get().Collect(list.GetView(), list);
    list.Flush(nullptr);
    drawSeconds = ThreadCpuSeconds() - begin;
  }
  const double ms = (cpuSeconds + drawSeconds) * 1000;
  ++watch.frames;
  if (ms > kBudgetMs) ++watch.over;
  if (ms > watch.worstMs) {
    watch.worstMs = ms;
    watch.worstWallMs = (wallSeconds + drawSeconds) * 1000;
    watch.worstBlock = BlockAhead();
    const CharacterController* hero = GameController::PlayerCharacter();
    watch.worstDeath = hero && hero->IsDead;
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
  Graphics::Get().SetDrawing(drawn);
  GameProcess::Current().SetFrameObserver(Observe);
  return true;
}

void PrintWatch(PlaytestHooks::StateLines& lines) {
  if (!watch.on) return;
  lines.emplace_back("watchedFrames", std::to_string(watch.frames));
  lines.emplace_back("worstFrameMs", fmt::format("{:.2f}", watch.worstMs));
  lines.emplace_back("worstFrameWallMs", fmt::format("{:.2f}", watch.worstWallMs));
  lines.emplace_back("worstFrameBlock", watch.worstBlock);
  lines.emplace_back("worstFrameDeath", watch.worstDeath ? "1" : "0");
  lines.emplace_back("framesOver16", std::to_string(watch.over));
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("watch", WatchFrames);
  PlaytestHooks::AddStatePrinter(PrintWatch);
  return true;
}();

}  // namespace
}  // namespace korvath
