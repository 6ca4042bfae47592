// `bench SECONDS [crowd COUNT]`: the careful player plays one round, for at most that long, while each frame is
// timed (with a crowd, in a round where he cannot be hurt and at least COUNT orcs are always about him): the CPU
// of the game's thread for its logic and physics, plus gathering and batching the play field's and the
// interface's draw lists as a frame on screen would (the playtest itself sends nothing to a GPU; the atlas is drawn
// once, untimed, before the first timed frame, as the game on screen has by then). The frames before the round
// starts are played through untimed, as is the frame in which it ends: the hero's death, or the princess's rescue,
// which resets the road. Prints the median, the 99th percentile and the worst of a frame, the most draw calls of
// a frame, the orcs alive at the most, the round's points and how much faster than real time the playtest ran, by
// the wall clock and by its game thread's CPU time.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Crowd.h"
#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "RoundProbe.h"
#include "ScreenWork.h"
#include "Script.h"
#include "enemies/Monster.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {
namespace {

// Wall and game-thread CPU seconds spent on the draw lists, which a playtest does not make otherwise.
double drawListWall = 0, drawListCpu = 0;
int mostDrawCalls = 0;

constexpr int kStartFrames = 60 * 20;  // a round that has not started by then never starts
constexpr int kSettleFrames = 40;      // a window's clip or a hint's step after a tap on it

// One timed frame, its draw lists gathered as the screen would; the milliseconds of our own CPU.
double Frame(GameProcess& game) {
  const auto wallBegin = std::chrono::steady_clock::now();
  const double cpuBegin = ScreenWork::ThreadCpuSeconds();
  static bool prepared = false;
  if (!std::exchange(prepared, true)) ScreenWork::Prepare();
  drawListWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBegin).count();
  drawListCpu += ScreenWork::ThreadCpuSeconds() - cpuBegin;
  double seconds = game.RunTimedFrame();
  const auto drawBegin = std::chrono::steady_clock::now();
  const double begin = ScreenWork::ThreadCpuSeconds();
  mostDrawCalls = std::max(mostDrawCalls, ScreenWork::Gather());
  drawListCpu += ScreenWork::ThreadCpuSeconds() - begin;
  seconds += ScreenWork::ThreadCpuSeconds() - begin;
  drawListWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - drawBegin).count();
  return seconds * 1000;
}

bool Bench(const ScriptLine& line, std::string& failure) {
  double seconds = 0;
  const bool crowded = line.words.size() == 4 && line.words[2] == "crowd";
  if ((line.words.size() != 2 && !crowded) || (seconds = std::atof(line.words[1].c_str())) <= 0) {
    failure = "usage: bench SECONDS [crowd COUNT] (of game time)";
    return false;
  }
  const int crowd = crowded ? std::atoi(line.words[3].c_str()) : 0;
  GameProcess& game = GameProcess::Current();
  game.Boot();
  std::vector<double> frames;
  size_t mostOrcs = 0;
  int rounds = 0;
  drawListWall = drawListCpu = 0;
  mostDrawCalls = 0;
  const auto wallBegin = std::chrono::steady_clock::now();
  const double cpuBegin = ScreenWork::ThreadCpuSeconds();
  const int total = static_cast<int>(seconds * 60);
  int waiting = 0;  // frames before the round starts, which are not timed
  int held = 0;     // all untimed frames, which the playtest's pace counts too
  int points = 0;   // the round's, at its last frame of play
  while (static_cast<int>(frames.size()) < total) {
    const CharacterController* hero = GameController::PlayerCharacter();
    if (hero && hero->IsDead) break;  // the round is over: only the frames of play count
    // The princess's rescue ends the round too: it resets the road and holds it under her share window.
    if (rounds > 0 && !GameController::isGameStarted) break;
    if (!hero || !GameController::isGameStarted) {
      // Before the round: he starts it, closing what covers the play field as the careful player does, and
      // none of these frames is timed.
      if (waiting > kStartFrames) {
        failure = "the round did not start within 20 s";
        return false;
      }
      const std::optional<glm::vec2> point = RoundProbe::FreePoint();
      const std::optional<glm::vec2> way = point ? point : RoundProbe::WayBackToThePlayField();
      if (way) {
        game.Tap(*way);
        waiting += 2;
        held += 2;
        if (GameController::isGameStarted) ++rounds;
        if (!point) {  // a window or a hint: what the tap opens or closes settles first
          game.RunFrames(kSettleFrames);
          waiting += kSettleFrames;
          held += kSettleFrames;
        }
      } else {
        game.RunFrames(1);
        ++waiting;
        ++held;
      }
      continue;
    }
    waiting = 0;
    if (crowd > 0) Crowd::Keep(crowd);
    if (RoundProbe::WantsDash(*hero)) {
      if (const std::optional<glm::vec2> point = RoundProbe::FreePoint()) {
        game.Post(InputEvent::Pointer(InputEvent::Kind::PointerMove, *point));
        game.Post(InputEvent::Pointer(InputEvent::Kind::PointerDown, *point));
        frames.push_back(Frame(game));
        game.Post(InputEvent::Pointer(InputEvent::Kind::PointerUp, *point));
      }
    }
    const double ms = Frame(game);
    // The frame in which the round ends grabs the screen for its last moments, which the playtest draws in
    // software: no frame of play.
    if (const CharacterController* after = GameController::PlayerCharacter();
        after && !after->IsDead && GameController::isGameStarted) {
      frames.push_back(ms);
      points = GameController::Points.Decoded();
    } else {
      ++held;
    }
    mostOrcs = std::max(mostOrcs, RoundProbe::Found<Monster>().size());
  }
  // The playtest's own pace: the careful player and the game, without the draw lists it gathered for the figures.
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBegin).count() - drawListWall;
  // The same by the game thread's CPU time, which other work on the machine leaves as it is.
  const double cpu = ScreenWork::ThreadCpuSeconds() - cpuBegin - drawListCpu;
  std::vector<double> sorted = frames;
  std::sort(sorted.begin(), sorted.end());
  const auto at = [&](double share) {
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * sorted.size()))];
  };
  if (frames.empty()) {
    failure = "no frame of play";
    return false;
  }
  game.Print(fmt::format(
      "bench frames={} rounds={} mostOrcs={} points={} medianMs={:.3f} p99Ms={:.3f} "
      "worstMs={:.3f} drawCalls={} realTime={:.1f}x realTimeCpu={:.1f}x",
      frames.size(), rounds, mostOrcs, points, at(0.5), at(0.99), sorted.back(), mostDrawCalls,
      static_cast<double>(frames.size() + held) / 60 / wall, static_cast<double>(frames.size() + held) / 60 / cpu));
  return true;
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("bench", Bench);
  return true;
}();

}  // namespace
}  // namespace korvath
