/*
 * Runs the built-in commands of a playtest script. RunCommand looks up a line's first word in a
 * single table and passes the line to its handler, which checks the words, acts on the game or the
 * preferences, and on a refusal returns false with the reason in `failure`. Handlers that read
 * controls or game state call Boot before they look, while setting or printing preferences does
 * without it.
 */
#include "Commands.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <functional>
#include <map>

#include "Expectation.h"
#include "GameProcess.h"
#include "Monkey.h"
#include "PlaytestHooks.h"
#include "Script.h"
#include "StateLines.h"
#include "UiProbe.h"
#include "platform/content/Content.h"
#include "platform/input/InputEvent.h"
#include "platform/storage/Preferences.h"

namespace korvath {
namespace {

using Handler = std::function<bool(GameProcess&, const ScriptLine&, std::string&)>;

// Takes the whole text as a number or refuses it. Empty text, a leading blank or plus sign and a
// value too large for T fail the first test; "12px" passes that one but stops at the "p" and fails
// the second. It has stored 12 by then, so `value` counts only after a true result.
template <class T>
bool Number(const std::string& text, T& value) {
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc() && end == text.data() + text.size();
}

// The line has exactly `count` words after the command; `usage` is what to say when not.
bool Words(const ScriptLine& line, size_t count, const char* usage, std::string& failure) {
  if (line.words.size() == count + 1) return true;
  failure = fmt::format("usage: {}", usage);
  return false;
}

bool Seconds(const std::string& text, double& seconds, std::string& failure) {
  // The upper bound is a week, 604800 seconds: at 60 frames a second that is 36288000 frames,
  // which still fits the int `until` counts in. from_chars also accepts "nan" and "inf", and these
  // comparisons refuse both.
  if (Number(text, seconds) && seconds >= 0 && seconds <= 7 * 24 * 3600) return true;
  failure = fmt::format("{} is not a number of seconds", text);
  return false;
}

bool Wait(GameProcess& game, const ScriptLine& line, std::string& failure) {
  double seconds = 0;
  if (!Words(line, 1, "wait SECONDS", failure) || !Seconds(line.words[1], seconds, failure)) return false;
  game.RunSeconds(seconds);
  return true;
}

// Without further words the tap lands where the pointer already is. Exactly two words after the
// command are read as coordinates; any other number of them is taken together as the name of a
// control, whose centre is tapped.
bool Tap(GameProcess& game, const ScriptLine& line, std::string& failure) {
  glm::vec2 at = game.Pointer();
  if (line.words.size() == 3) {
    if (!Number(line.words[1], at.x) || !Number(line.words[2], at.y)) {
      failure = "usage: tap | tap NAME | tap X Y";
      return false;
    }
  } else if (line.words.size() >= 2) {
    // A control can be found only in a started game, so Boot has to come before the search.
    game.Boot();
    UiProbe::Control control;
    if (!UiProbe::Find(line.Rest(1), control, failure)) return false;
    at = control.centre;
  }
  game.Tap(at);
  return true;
}

bool Press(GameProcess& game, const ScriptLine& line, std::string& failure) {
  // The table sends both `press` and `release` here, so the command word itself picks the usage
  // text and the action.
  if (!Words(line, 0, line.words[0] == "press" ? "press" : "release", failure)) return false;
  if (line.words[0] == "press")
    game.Press(game.Pointer());
  else
    game.Release(game.Pointer());
  return true;
}

bool Back(GameProcess& game, const ScriptLine& line, std::string& failure) {
  if (!Words(line, 0, "back", failure)) return false;
  game.PressKey(Key::Escape);
  return true;
}

bool Resize(GameProcess& game, const ScriptLine& line, std::string& failure) {
  glm::ivec2 size{0, 0};
  if (!Words(line, 2, "resize WIDTH HEIGHT", failure)) return false;
  if (!Number(line.words[1], size.x) || !Number(line.words[2], size.y) || size.x < 16 || size.y < 16) {
    failure = "a size is two whole numbers of pixels, 16 or more";
    return false;
  }
  game.Resize(size);
  return true;
}

bool Window(GameProcess& game, const ScriptLine& line, std::string& failure) {
  bool minimise = line.words[0] == "minimise";
  if (!Words(line, 0, minimise ? "minimise" : "restore", failure)) return false;
  game.Post(InputEvent::Of(minimise ? InputEvent::Kind::Minimised : InputEvent::Kind::Restored));
  // The event is only posted above; this frame gives the game a turn before the script's next
  // line.
  game.RunFrames(1);
  return true;
}

bool Skip(GameProcess& game, const ScriptLine& line, std::string& failure) {
  double seconds = 0;
  if (!Words(line, 1, "skip SECONDS", failure) || !Seconds(line.words[1], seconds, failure)) return false;
  game.Skip(seconds);
  return true;
}

bool Set(GameProcess&, const ScriptLine& line, std::string& failure) {
  if (line.words.size() < 3) {
    failure = "usage: set KEY VALUE";
    return false;
  }
  std::string value = line.Rest(2);
  int number = 0;
  // The text decides the stored type: "7" is kept as an int, while "7.5", or "3000000000", which
  // is too large for an int, is kept as a string.
  if (Number(value, number))
    Preferences::SetInt(line.words[1], number);
  else
    Preferences::SetString(line.words[1], value);
  return true;  // committed with the next frame, or by a clean end; a kill before either loses it
}

bool Autoplay(GameProcess& game, const ScriptLine& line, std::string& failure) {
  int points = 0;
  if (!Words(line, 1, "autoplay POINTS", failure) || !Number(line.words[1], points)) {
    failure = "usage: autoplay POINTS";
    return false;
  }
  const PlaytestHooks::Autoplay& autoplay = PlaytestHooks::GetAutoplay();
  // Checked before Boot, so a build without a registered player fails here without starting the
  // game.
  if (!autoplay) {
    failure = "the game has registered no player for autoplay";
    return false;
  }
  game.Boot();
  return autoplay(points, failure);
}

bool RunMonkey(GameProcess& game, const ScriptLine& line, std::string& failure) {
  double seconds = 0;
  if (!Words(line, 1, "monkey SECONDS", failure) || !Seconds(line.words[1], seconds, failure)) return false;
  // The driver starts the game again and sends the rest when it quit on the way.
  if (const double left = Monkey(game, seconds); left > 0) game.Tell(fmt::format("left {}", left));
  return true;
}

bool Print(GameProcess& game, const ScriptLine& line, std::string& failure) {
  if (!Words(line, 1, "print state | print ui | print prefs", failure)) return false;
  const std::string& what = line.words[1];
  if (what == "prefs") {
    // Preferences are read without Boot, so this form works before the game has started.
    for (const std::string& key : Preferences::Keys()) game.Print(fmt::format("{}={}", key, PreferenceText(key)));
  } else if (what == "state") {
    game.Boot();
    for (const auto& [name, value] : StateLines()) game.Print(fmt::format("{}={}", name, value));
  } else if (what == "ui") {
    game.Boot();
    for (const UiProbe::Control& control : UiProbe::ReachableControls()) game.Print("control " + control.path);
    for (const auto& [path, text] : UiProbe::VisibleTexts()) game.Print(fmt::format("text {}: {}", path, text));
  } else {
    failure = "usage: print state | print ui | print prefs";
    return false;
  }
  return true;
}

bool Expect(GameProcess& game, const ScriptLine& line, std::string& failure) {
  Expectation expectation;
  if (!Expectation::Parse(line.words, 1, expectation, failure)) return false;
  // A condition on a preference is tested without starting the game; the others need it running.
  if (line.words[1] != "pref") game.Boot();
  std::string found;
  if (expectation.Holds(found)) return true;
  failure = found;
  return false;
}

// Tests the condition before each frame and once more after the last, so one that already holds
// passes without running a frame. With 0.5 seconds the limit is 30 frames and up to 31 tests; with
// 0 there is a single test.
bool Until(GameProcess& game, const ScriptLine& line, std::string& failure) {
  double seconds = 0;
  Expectation expectation;
  if (line.words.size() < 3) {
    failure = "usage: until SECONDS CONDITION";
    return false;
  }
  if (!Seconds(line.words[1], seconds, failure) || !Expectation::Parse(line.words, 2, expectation, failure))
    return false;
  game.Boot();
  std::string found;
  for (int frame = 0, frames = static_cast<int>(seconds * 60); !expectation.Holds(found); ++frame) {
    if (frame >= frames) {
      // `found` still holds what the last failed test reported, so the message shows how things
      // stood when time ran out.
      failure = fmt::format("not within {} s: {}", line.words[1], found);
      return false;
    }
    game.RunFrames(1);
  }
  return true;
}

bool Screenshot(GameProcess& game, const ScriptLine& line, std::string& failure) {
  if (!Words(line, 1, "screenshot FILE.png", failure)) return false;
  return game.Screenshot(line.words[1], failure);
}

bool AllowError(GameProcess& game, const ScriptLine& line, std::string& failure) {
  if (line.words.size() < 2) {
    failure = "usage: allow-error TEXT";
    return false;
  }
  game.Allow(line.Rest(1));
  return true;
}

bool Scene(GameProcess& game, const ScriptLine& line, std::string& failure) {
  if (!Words(line, 1, "scene NAME", failure)) return false;
  // A misspelt name fails on this line instead of later, when the scene would be used.
  if (!std::filesystem::is_directory(Content::Path("scenes/" + line.words[1]))) {
    failure = fmt::format("no scene {}", line.words[1]);
    return false;
  }
  game.UseScene(line.words[1]);
  return true;
}

// Built on the first call and shared by all later ones. A handler listed under two names tells
// them apart by words[0].
const std::map<std::string, Handler>& Table() {
  static const std::map<std::string, Handler> table = {
      {"wait", Wait},
      {"tap", Tap},
      {"press", Press},
      {"release", Press},
      {"back", Back},
      {"resize", Resize},
      {"minimise", Window},
      {"restore", Window},
      {"skip", Skip},
      {"set", Set},
      {"autoplay", Autoplay},
      {"monkey", RunMonkey},
      {"print", Print},
      {"expect", Expect},
      {"until", Until},
      {"screenshot", Screenshot},
      {"allow-error", AllowError},
      {"scene", Scene},
  };
  return table;
}

}  // namespace

// The line must have at least one word, since words[0] is read unchecked. Unknown is kept apart
// from Failed and leaves `failure` untouched, so the caller can tell a word missing from this
// table from a command that ran and was refused.
CommandResult RunCommand(GameProcess& game, const ScriptLine& line, std::string& failure) {
  auto found = Table().find(line.words[0]);
  if (found == Table().end()) return CommandResult::Unknown;
  return found->second(game, line, failure) ? CommandResult::Passed : CommandResult::Failed;
}

}  // namespace korvath
