// The playtest's view of the orcs: how many stand on the road and how many of those are dead, as `print state`
// lines, with the helmet the hero wears. `helmet ID` unlocks that helmet, chooses it and puts the hero in it, as
// a player who had collected and chosen it would stand before a round. `barrels` counts the TNT barrels in the
// scene, `barrelsArmed` those whose fuse burns, `barrelsBlown` those that went off since the game
// started, `kittens` the kittens about, and `sleepingOrcs` the sleeping orcs still on the road.
#include <string>

#include "PlaytestHooks.h"
#include "Script.h"
#include "core/data/GameDataCharacters.h"
#include "core/settings/GameSettings.h"
#include "enemies/Monster.h"
#include "enemies/SleepingIntroOrk.h"
#include "enemies/explosions/TntScript.h"
#include "level/SpawnController.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/effects/KittenScript.h"

namespace korvath {
namespace {

int blown = 0;
void OnBarrelDestroyed(TntScript&) { ++blown; }

bool Helmet(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 2) return (failure = "usage: helmet ID"), false;
  bool listed = false;
  for (const Ref<CharacterController>& helmet : GameSettings::CharactersList())
    listed |= helmet && helmet->Id == line.words[1];
  if (!listed) return (failure = "no such helmet: " + line.words[1]), false;
  GameData::Characters::Unlock(line.words[1]);
  GameData::Characters::SetSelectedCharacterId(line.words[1]);
  GameController::Instance().SetHero();
  return true;
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("helmet", &Helmet);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    static const bool listening = (TntScript::Destroyed.Add(&OnBarrelDestroyed), true);
    (void)listening;
    int armed = 0;
    const std::vector<TntScript*> barrels = GameObject::FindObjectsOfType<TntScript>();
    for (const TntScript* barrel : barrels) armed += barrel->IsArmed() ? 1 : 0;
    lines.emplace_back("barrels", std::to_string(barrels.size()));
    lines.emplace_back("kittens", std::to_string(GameObject::FindObjectsOfType<KittenScript>().size()));
    lines.emplace_back("sleepingOrcs", std::to_string(GameObject::FindObjectsOfType<SleepingIntroOrk>().size()));
    lines.emplace_back("barrelsArmed", std::to_string(armed));
    lines.emplace_back("barrelsBlown", std::to_string(blown));
    if (const CharacterController* hero = GameController::PlayerCharacter()) lines.emplace_back("helmet", hero->Id);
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
