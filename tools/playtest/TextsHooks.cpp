// The playtest's reading of the interface: whether each text fits its place and each control can be touched, in
// both orientations and in very long windows.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "Script.h"
#include "UiProbe.h"
#include "core/texts/LocalizationText.h"
#include "platform/input/Screen.h"
#include "platform/text/SystemLanguage.h"

namespace korvath {
namespace {

// Frames for the layout to follow a new window shape.
constexpr int kSettleFrames = 3;

bool Report(const std::vector<std::string>& misfits, const std::string& where, std::string& failure) {
  if (misfits.empty()) return true;
  failure = where + ": " + fmt::format("{}", fmt::join(misfits, "; "));
  return false;
}

// `sweep NAME [shots]`: the screen that is up, in landscape and in portrait, then in a very wide and a very tall
// window (2.3 times as long as it is high, as the longest phones are); fails naming the shape and every text that
// does not fit (as `fits` does) and every control a player cannot touch. With `shots` landscape and portrait are
// kept as screenshots NAME-LANGUAGE-landscape.png and -portrait.png. The window's size is put back at the end. A
// script run with `--locale` sweeps the screens in that language.
bool Sweep(const ScriptLine& line, std::string& failure) {
  const bool shots = line.words.size() == 3 && line.words[2] == "shots";
  if (line.words.size() != 2 && !shots) {
    failure = "sweep takes a name for the screen, then \"shots\" to keep its screenshots";
    return false;
  }
  GameProcess& game = GameProcess::Current();
  game.Boot();
  const std::string language(SystemLanguageName(LocalizationText::Language().Value()));
  const glm::ivec2 size(Screen::Size());
  const glm::ivec2 landscape(std::max(size.x, size.y), std::min(size.x, size.y));
  const int longest = landscape.y * 23 / 10;
  const struct Shape {
    const char* name;
    glm::ivec2 size;
    bool shot;
  } shapes[] = {{"landscape", landscape, shots},
                {"portrait", {landscape.y, landscape.x}, shots},
                {"very wide", {longest, landscape.y}, false},
                {"very tall", {landscape.y, longest}, false}};
  std::vector<std::string> misfits;
  for (const Shape& shape : shapes) {
    game.Resize(shape.size);
    game.RunFrames(kSettleFrames);
    for (const std::string& misfit : UiProbe::MisfitTexts()) misfits.push_back(std::string(shape.name) + ": " + misfit);
    for (const std::string& control : UiProbe::UntouchableControls())
      misfits.push_back(std::string(shape.name) + ": " + control);
    if (shape.shot && !game.Screenshot(fmt::format("{}-{}-{}.png", line.words[1], language, shape.name), failure))
      return false;
  }
  game.Resize(size);
  game.RunFrames(kSettleFrames);
  return Report(misfits, line.words[1] + " in " + language, failure);
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("sweep", &Sweep);
  return true;
}();

}  // namespace
}  // namespace korvath
