// The player behind `autoplay`: a careful one who uses touches only. He starts a round with a tap on the play
// field and, each frame, reads the world ahead of the hero (RoundProbe): he dashes when nothing stands in the
// way at his present height and the dash ends over safe ground; near a pit, a hazard or an orc he waits for
// the top of the hop, so that the level dash clears it or lands on a head. The orcs about him he plays half a
// second forward, and makes no dash that one of them would end. Also `blindtap SECONDS`, which taps
// at a fixed rate whatever lies ahead, the yardstick for how much reading the world is worth.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "Expectation.h"
#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "RoundProbe.h"
#include "Script.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {
namespace {

constexpr float kDashLength = 2.94f;  // units a dash carries the hero (game.md)
constexpr float kDashReach = kDashLength + 0.4f;
constexpr float kLookAhead = 4.5f;     // what a careful player watches
constexpr float kNearTop = 1.2f;       // vertical speed under which the hop is near its top
constexpr int kStartFrames = 60 * 20;  // a round that has not started by then is a failure
constexpr int kStuckFrames = 60 * 90;  // as is a minute and a half without a point
constexpr int kAwaitDash = 4;          // a dash's cooldown after a long chain is 3 frames

bool RoundOver() {
  const GameController* round = GameObject::FindObjectOfType<GameController>();
  const CharacterController* hero = GameController::PlayerCharacter();
  return (hero && hero->IsDead) || (round && round->isGameOver);
}

bool Reached(int points) { return GameController::Points.Decoded() >= points; }

bool TapPlayField(GameProcess& game) {
  const std::optional<glm::vec2> point = RoundProbe::FreePoint();
  if (!point) return false;
  game.Tap(*point);
  return true;
}

}  // namespace

// Whether a careful player dashes now.
bool RoundProbe::WantsDash(const CharacterController& hero) {
  if (hero.IsDashing || !hero.Rigidbody) return false;
  if (hero.Sliding) return WantsSlidingDash(hero);
  const glm::vec3 feet = hero.GetTransform().Position();
  const float rising = hero.Rigidbody->Velocity().y;
  const bool nearTop = rising < kNearTop && rising > -kNearTop;
  // A chest within a dash is worth coming down for, he dashes low enough to run into it; not past spikes or a pit,
  // which he would have to clear high.
  if (const std::optional<float> chestTop = RoundProbe::ChestAhead(hero, kDashReach);
      chestTop && *chestTop < 0.4f && !RoundProbe::DangerAhead(hero, kDashReach))
    return false;
  const RoundProbe::Thing inTheWay = RoundProbe::InTheWay(hero, kDashReach).thing;
  // Over a pit in the middle of a chain of dashes he keeps going while a dash can still bring him down safely.
  if (!RoundProbe::SafeLanding(feet.x, feet.y + 0.3f) && inTheWay != RoundProbe::Thing::Deadly) {
    for (float dashes : {1.0f, 2.0f, 3.0f})
      if (RoundProbe::SafeLanding(feet.x + dashes * kDashLength + 0.3f, feet.y + 0.3f)) return true;
  }
  if (RoundProbe::DeadlyMovingAhead(hero, kDashReach)) return false;  // let it fall or pass first
  // Orcs played forward: a dash that one would end is not made.
  if (RoundProbe::KilledByOrc(hero, true)) return false;
  // A press is passed under while it hangs, and never dashed into while it is down or on its way.
  if (const std::optional<bool> press = RoundProbe::DashPastPress(hero, kDashReach))
    return *press && inTheWay != RoundProbe::Thing::Deadly &&
           RoundProbe::SafeLanding(feet.x + kDashLength + 0.3f, feet.y + 0.3f);
  // From an orc that would come down on him where he is, he escapes with a dash.
  if (RoundProbe::KilledByOrc(hero, false))
    return inTheWay != RoundProbe::Thing::Deadly && RoundProbe::SafeLanding(feet.x + kDashLength + 0.3f, feet.y + 0.3f);
  if (inTheWay == RoundProbe::Thing::Breakable) return true;  // dashed at until it breaks
  // An orc at his height is struck (or, unarmed, shoved) rather than waited for.
  if (inTheWay == RoundProbe::Thing::Monster) return true;
  if (inTheWay != RoundProbe::Thing::Nothing) return false;
  if (!RoundProbe::SafeLanding(feet.x + kDashLength + 0.3f, feet.y + 0.3f)) {
    // Too close to a hazard for one dash: from the top of the hop two to four chained dashes, which fly
    // almost level, may carry him over it.
    if (!nearTop) return false;
    for (float dashes : {2.0f, 3.0f, 4.0f})
      if (RoundProbe::InTheWay(hero, dashes * kDashLength + 0.4f).thing == RoundProbe::Thing::Nothing &&
          RoundProbe::SafeLanding(feet.x + dashes * kDashLength + 0.3f, feet.y + 0.3f))
        return true;
    return false;
  }
  if (RoundProbe::FallingOnto(feet.x + 1, feet.x + kDashReach + 0.5f, feet.y)) return false;  // let the drop land
  if (RoundProbe::DangerAhead(hero, kLookAhead)) return nearTop;
  return true;
}

namespace {

// Runs until the round is running (a tap on the play field starts it), or fails.
bool StartRound(GameProcess& game, std::string& failure) {
  for (int frame = 0; frame < kStartFrames; frame += 2) {
    if (GameController::isGameStarted && GameController::PlayerCharacter()) return true;
    if (TapPlayField(game)) continue;
    // A hint or a window covers the play field: he reads the hint and taps its button, or closes the window.
    if (const std::optional<glm::vec2> way = RoundProbe::WayBackToThePlayField())
      game.Tap(*way);
    else
      game.RunFrames(2);
  }
  failure = "no round started within 20 s of taps on the play field";
  return false;
}

}  // namespace

bool RoundProbe::Play(const std::function<bool()>& done, std::string& failure) {
  GameProcess& game = GameProcess::Current();
  if (!StartRound(game, failure)) return false;
  int lastPoints = GameController::Points.Decoded(), sincePoint = 0;
  int awaited = 0;  // frames left for a dash he asked for to come: a tap in a dash's cooldown is kept for later
  while (!done() && !RoundOver()) {
    const CharacterController* hero = GameController::PlayerCharacter();
    if (awaited > 0 && hero && !hero->IsDashing) {
      --awaited;
      game.RunFrames(1);
    } else if (hero && !hero->IsDead && GameController::isGameStarted && GameController::IsGamePaused()) {
      // A window he ran into holds the round still (the adventures portal's): he takes what its hint offers, or
      // closes it.
      if (const std::optional<glm::vec2> way = RoundProbe::WayBackToThePlayField()) game.Tap(*way);
      game.RunFrames(2);
    } else if (hero && !hero->IsDead && GameController::isGameStarted && Time::TimeScale() == 0) {
      // A hint holds the running round still (Downhill's card asking for a sideways screen in portrait): he
      // reads it and taps it away.
      if (const std::optional<glm::vec2> way = RoundProbe::WayBackToThePlayField())
        game.Tap(*way);
      else
        game.RunFrames(1);
      game.RunFrames(1);
    } else if (hero && GameController::isGameStarted && RoundProbe::WantsDash(*hero)) {
      if (!TapPlayField(game)) game.RunFrames(1);
      awaited = hero->IsDashing ? 0 : kAwaitDash;
    } else if (hero && !hero->IsDead && !GameController::isGameStarted) {
      // The round stands still (a window came up over the road): he closes what covers the play field and
      // taps it to go on.
      if (!TapPlayField(game)) {
        if (const std::optional<glm::vec2> way = RoundProbe::WayBackToThePlayField())
          game.Tap(*way);
        else
          game.RunFrames(1);
      }
      game.RunFrames(1);
    } else {
      game.RunFrames(1);
    }
    const int now = GameController::Points.Decoded();
    sincePoint = now == lastPoints ? sincePoint + 1 : 0;
    lastPoints = now;
    if (sincePoint > kStuckFrames) {
      failure = "the hero made no point for 90 s at " + std::to_string(now) + " points";
      return false;
    }
  }
  return true;
}

namespace {

bool Autoplay(int points, std::string& failure) {
  return RoundProbe::Play([points] { return Reached(points); }, failure);
}

// The careful player until the condition holds; his death, or the end of the round, before it is a failure.
bool AutoplayUntil(const ScriptLine& line, std::string& failure) {
  double seconds = 0;
  Expectation expectation;
  if (line.words.size() < 3 || (seconds = std::atof(line.words[1].c_str())) <= 0) {
    failure = "usage: autoplay-until SECONDS CONDITION";
    return false;
  }
  if (!Expectation::Parse(line.words, 2, expectation, failure)) return false;
  GameProcess& game = GameProcess::Current();
  game.Boot();
  const int64_t last = Time::FrameCount() + static_cast<int64_t>(seconds * 60);
  std::string found;
  bool holds = false;
  if (!RoundProbe::Play([&] { return (holds = expectation.Holds(found)) || Time::FrameCount() >= last; }, failure))
    return false;
  if (holds) return true;
  failure = RoundOver() ? "the round ended first: " + found : "not within " + line.words[1] + " s: " + found;
  return false;
}

bool BlindTap(const ScriptLine& line, std::string& failure) {
  double seconds = 0;
  if (line.words.size() != 2 || (seconds = std::atof(line.words[1].c_str())) <= 0) {
    failure = "usage: blindtap SECONDS (the time between taps)";
    return false;
  }
  GameProcess& game = GameProcess::Current();
  game.Boot();
  if (!StartRound(game, failure)) return false;
  const int between = std::max(2, static_cast<int>(seconds * 60));
  for (int frames = 0; frames < 60 * 600 && !RoundOver();) {  // ten minutes at most
    if (!TapPlayField(game)) game.RunFrames(2);
    for (int wait = 2; wait < between && !RoundOver(); ++wait) game.RunFrames(1);
    frames += between;
  }
  return true;
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::SetAutoplay(Autoplay);
  PlaytestHooks::AddCommand("autoplay-until", AutoplayUntil);
  PlaytestHooks::AddCommand("blindtap", BlindTap);
  return true;
}();

}  // namespace
}  // namespace korvath
