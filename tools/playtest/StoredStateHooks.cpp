// The playtest's view of the stored game data: the currencies and energy, as `print state` lines, with
// `energyNext` (whole seconds on the trusted clock to the next energy point, `-` when none is due), and the
// command `energy N SECONDS`, which stores N energy points with the next one due that many seconds from now.
#include <cmath>
#include <string>

#include "PlaytestHooks.h"
#include "Script.h"
#include "core/data/GameDataResources.h"
#include "platform/time/TrustedClock.h"

namespace korvath {
namespace {

bool Energy(const ScriptLine& line, std::string& failure) {
  int points = -1;
  double seconds = -1;
  if (line.words.size() == 3) {
    try {
      points = std::stoi(line.words[1]);
      seconds = std::stod(line.words[2]);
    } catch (...) {
      points = -1;
    }
  }
  if (points < 0 || !(seconds >= 0)) return (failure = "usage: energy POINTS SECONDS (0 or more each)"), false;
  GameData::Resources::SetNextEnergyRestoreTime(TrustedClock::UtcNow().AddSeconds(seconds));
  GameData::Resources::Energy().SetValue(points);
  return true;
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("energy", &Energy);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    using Resources = GameData::Resources;
    lines.emplace_back("coins", Resources::Coins().Value().ToString());
    lines.emplace_back("crowns", Resources::Crowns().Value().ToString());
    lines.emplace_back("stars", Resources::Stars().Value().ToString());
    lines.emplace_back("trophies", Resources::Trophies().Value().ToString());
    lines.emplace_back("energy", Resources::Energy().Value().ToString());
    const std::optional<DateTime> next = Resources::NextEnergyRestoreTime();
    lines.emplace_back("energyNext", next ? std::to_string(static_cast<long long>(
                                                std::lround(DateTime::TotalSeconds(*next - TrustedClock::UtcNow()))))
                                          : "-");
  });
  return true;
}();

}  // namespace
}  // namespace korvath
