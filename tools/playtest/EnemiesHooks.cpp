// The playtest's view of the orcs: how many stand on the road and how many of those are dead, as `print state`
// lines, with the helmet the hero wears. `helmet ID` unlocks that helmet, chooses it and puts the hero in it, as
// a player who had collected and chosen it would stand before a round. `barrels` counts the TNT barrels in the
// scene, `barrelsArmed` those whose fuse burns, `barrelsBlown` those that went off since the game
// started, `barrelHopped` 1 once an armed barrel has risen a quarter of a unit above the lowest it sank to since it was
// armed (read each frame that a condition is checked), `kittens` the kittens about, `sleepingOrcs` the sleeping
// orcs still on the road, and `feetOnWall` the living orcs whose foot sensor last felt a stone wall. `markround`
// remembers how many helmet companions stand about now; then `roundKills` counts the orcs killed since, and
// `leftovers` names what a round has left that should have gone with it (`-` for nothing): orcs, kittens, nest-box
// birds, guard arrows, speech bubbles, blasts, thrown weapons and companions beyond those of the mark.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "PlaytestHooks.h"
#include "Script.h"
#include "arsenal/projectiles/ThrowableProjectile.h"
#include "core/data/GameDataCharacters.h"
#include "core/settings/GameSettings.h"
#include "enemies/Monster.h"
#include "enemies/Monster_bot.h"
#include "enemies/SleepingIntroOrk.h"
#include "enemies/explosions/Explosion.h"
#include "enemies/explosions/TntScript.h"
#include "level/SpawnController.h"
#include "level/princess/DialogScript.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/effects/BlackCloudScript.h"
#include "round/effects/BlessEffectScript.h"
#include "round/effects/Crown.h"
#include "round/effects/GuardArrow.h"
#include "round/effects/KittenScript.h"
#include "round/effects/NestboxBird.h"
#include "round/effects/PiggyCoinEffectScript.h"
#include "round/effects/RomantikHeartScript.h"
#include "round/effects/TowerGuardScript.h"

namespace korvath {
namespace {

int blown = 0;
void OnBarrelDestroyed(TntScript&) { ++blown; }

// The lowest height of each armed barrel seen so far, and whether one has hopped since.
std::map<uint64_t, float> lowestArmed;
bool hopped = false;

void WatchBarrels(const std::vector<TntScript*>& barrels) {
  for (const TntScript* barrel : barrels) {
    if (!barrel->IsArmed()) continue;
    const ObjectId id = barrel->GetGameObject().Id();
    const uint64_t key = (static_cast<uint64_t>(id.generation) << 32) | id.index;
    const float y = barrel->GetTransform().Position().y;
    auto [at, made] = lowestArmed.try_emplace(key, y);
    if (!made) at->second = std::min(at->second, y);
    hopped = hopped || y - at->second > 0.25f;
  }
}

int killed = 0;
void OnMonsterDied(Monster&, GameObject*, DeathType) { ++killed; }
int killedAtMark = 0;
int companionsAtMark = 0;

int Companions() {
  return static_cast<int>(GameObject::FindObjectsOfType<BlackCloudScript>().size() +
                          GameObject::FindObjectsOfType<Crown>().size() +
                          GameObject::FindObjectsOfType<BlessEffectScript>().size() +
                          GameObject::FindObjectsOfType<RomantikHeartScript>().size() +
                          GameObject::FindObjectsOfType<TowerGuardScript>().size() +
                          GameObject::FindObjectsOfType<PiggyCoinEffectScript>().size());
}

bool MarkRound(const ScriptLine&, std::string&) {
  killedAtMark = killed;
  companionsAtMark = Companions();
  return true;
}

std::string Leftovers() {
  std::string left;
  const auto add = [&left](const char* what, size_t count) {
    if (count > 0) left += (left.empty() ? "" : ",") + std::string(what) + ":" + std::to_string(count);
  };
  size_t orcs = 0;
  for (const Ref<Monster>& monster : SpawnController::AllMonsters) orcs += monster ? 1 : 0;
  add("orcs", orcs);
  add("kittens", GameObject::FindObjectsOfType<KittenScript>().size());
  add("birds", GameObject::FindObjectsOfType<NestboxBird>().size());
  add("arrows", GameObject::FindObjectsOfType<GuardArrow>().size());
  add("bubbles", GameObject::FindObjectsOfType<DialogScript>().size());
  add("blasts", GameObject::FindObjectsOfType<Explosion>().size());
  add("thrown", GameObject::FindObjectsOfType<ThrowableProjectile>().size());
  const int companions = Companions() - companionsAtMark;
  if (companions > 0) add("companions", static_cast<size_t>(companions));
  return left.empty() ? "-" : left;
}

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
  PlaytestHooks::AddCommand("markround", &MarkRound);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    static const bool listening =
        (TntScript::Destroyed.Add(&OnBarrelDestroyed), Monster::Died.Add(&OnMonsterDied), true);
    (void)listening;
    int armed = 0;
    const std::vector<TntScript*> barrels = GameObject::FindObjectsOfType<TntScript>();
    for (const TntScript* barrel : barrels) armed += barrel->IsArmed() ? 1 : 0;
    WatchBarrels(barrels);
    lines.emplace_back("barrels", std::to_string(barrels.size()));
    lines.emplace_back("kittens", std::to_string(GameObject::FindObjectsOfType<KittenScript>().size()));
    lines.emplace_back("sleepingOrcs", std::to_string(GameObject::FindObjectsOfType<SleepingIntroOrk>().size()));
    lines.emplace_back("barrelsArmed", std::to_string(armed));
    lines.emplace_back("barrelsBlown", std::to_string(blown));
    lines.emplace_back("barrelHopped", hopped ? "1" : "0");
    if (const CharacterController* hero = GameController::PlayerCharacter()) lines.emplace_back("helmet", hero->Id);
    int live = 0, dead = 0;
    for (const Ref<Monster>& monster : SpawnController::AllMonsters) {
      if (!monster) continue;
      ++(monster->IsDead ? dead : live);
    }
    int onWalls = 0;
    for (const Monster_bot* feet : GameObject::FindObjectsOfType<Monster_bot>())
      onWalls += feet->LastEntered() == "Wall" && feet->Monster && !feet->Monster->IsDead ? 1 : 0;
    lines.emplace_back("feetOnWall", std::to_string(onWalls));
    lines.emplace_back("monsters", std::to_string(live));
    lines.emplace_back("deadMonsters", std::to_string(dead));
    lines.emplace_back("roundKills", std::to_string(killed - killedAtMark));
    lines.emplace_back("leftovers", Leftovers());
  });
  return true;
}();

}  // namespace
}  // namespace korvath
