// The playtest's view of the stored game data: the currencies and energy, as `print state` lines.
#include <string>

#include "PlaytestHooks.h"
#include "core/data/GameDataResources.h"

namespace korvath {
namespace {

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    using Resources = GameData::Resources;
    lines.emplace_back("coins", Resources::Coins().Value().ToString());
    lines.emplace_back("crowns", Resources::Crowns().Value().ToString());
    lines.emplace_back("stars", Resources::Stars().Value().ToString());
    lines.emplace_back("trophies", Resources::Trophies().Value().ToString());
    lines.emplace_back("energy", Resources::Energy().Value().ToString());
  });
  return true;
}();

}  // namespace
}  // namespace korvath
