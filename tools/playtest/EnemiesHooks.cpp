// The playtest's view of the orcs: how many stand on the road and how many of those are dead, as `print state`
// lines.
#include <string>

#include "PlaytestHooks.h"
#include "enemies/Monster.h"
#include "level/SpawnController.h"

namespace korvath {
namespace {

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    int live = 0, dead = 0;
    for (const Ref<Monster>& monster : SpawnController::AllMonsters) {
      if (!monster) continue;
      ++(monster->IsDead ? dead : live);
    }
    lines.emplace_back("monsters", std::to_string(live));
    lines.emplace_back("deadMonsters", std::to_string(dead));
  });
  return true;
}();

}  // namespace
}  // namespace korvath
