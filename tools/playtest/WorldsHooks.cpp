// The worlds' part of the playtest: `print state` adds `block` (the name of the block ahead) and `boulders`
// (boulders broken since the game started) and `wind` (Summerland's wind trails
// blow), `adventures` (locked or open) and `adventuresWindow` (1 while it shows), and of the road's props
// `pensSprung` (boss pens sprung, until they go), `keepersShut`, `bubbles` (weapon bubbles not burst) and
// `balloonsSqueezed`, and `bosses` (bosses alive in the scene, with the sprite of the first: `bossLook`) and
// `bossesDown` (bosses fallen since the game started), `spritesColor` (the day cycle's tint now) and
// `groundTinted` (1 when the ground of the block ahead wears that tint), `treesUntinted` (the sprites of trees on
// the road that do not); `lay TEMPLATE` makes a chosen block the next
// one of the road; `portal SECONDS` plays like a careful player until the hero stands in a world portal, then waits
// there, and fails unless the world has changed in that time; `portal SECONDS adventures` does the same at the open
// adventures portal, until its window opens.
#include <cmath>
#include <cstdlib>
#include <string>

#include <fmt/format.h>
#include <glm/vec3.hpp>

#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "RoundProbe.h"
#include "Script.h"
#include "core/data/GameData.h"
#include "enemies/Monster.h"
#include "level/AdventuresPortal.h"
#include "level/BoulderScript.h"
#include "level/DayNightController.h"
#include "level/LevelBlock.h"
#include "level/LevelController.h"
#include "level/MonsterSpawnPoint.h"
#include "level/PortalScript.h"
#include "level/UnlockableSpawn.h"
#include "level/props/BaloonTopScript.h"
#include "level/props/ChestKeeperTrigger.h"
#include "level/props/HeroTrapScript.h"
#include "level/props/SkillObjScript.h"
#include "level/trees/Tree.h"
#include "platform/content/Templates.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {
namespace {

int bouldersBroken = 0;  // since the game process started
int bossesDown = 0;      // since the game process started
Ref<LevelBlock> laid;    // the block `lay` made last

constexpr float kPortalReach = 6;     // a portal this far above or below the hero is in another world
constexpr float kStandInside = 1.5f;  // inside a portal's trigger (3.4 wide), where a careful player stops

bool AdventuresWindowOpen() { return GameObject::Find("Adventures/AdventuresWindow") != nullptr; }

void PrintWorlds(PlaytestHooks::StateLines& lines) {
  const LevelController* level = GameObject::FindObjectOfType<LevelController>();
  const LevelBlock* block = level ? level->CurrentBlock.Get() : nullptr;
  lines.emplace_back("block", block ? block->GetGameObject().Name() : std::string("none"));
  lines.emplace_back("boulders", std::to_string(bouldersBroken));
  const GameObject* wind = GameObject::Find("Level/WindTrails");
  lines.emplace_back("wind", wind && wind->ActiveInHierarchy() ? "1" : "0");
  lines.emplace_back("adventures", GameData::IsAdventuresPortalLocked() ? "locked" : "open");
  lines.emplace_back("adventuresWindow", AdventuresWindowOpen() ? "1" : "0");
  const auto count = [](const auto& objects, auto&& counts) {
    int n = 0;
    for (const auto* object : objects)
      if (counts(*object)) ++n;
    return std::to_string(n);
  };
  lines.emplace_back("pensSprung", count(GameObject::FindObjectsOfType<HeroTrapScript>(),
                                         [](const HeroTrapScript& pen) { return pen.IsPlayed(); }));
  lines.emplace_back("keepersShut", count(GameObject::FindObjectsOfType<ChestKeeperTrigger>(),
                                          [](const ChestKeeperTrigger& keeper) { return keeper.IsTriggered(); }));
  lines.emplace_back("bubbles",
                     count(GameObject::FindObjectsOfType<SkillObjScript>(),
                           [](const SkillObjScript& bubble) { return !bubble.GetGameObject().DestroyPending(); }));
  lines.emplace_back("balloonsSqueezed", count(GameObject::FindObjectsOfType<BaloonTopScript>(),
                                               [](const BaloonTopScript& top) { return top.IsSqueezing(); }));
  int bosses = 0;
  std::string look = "-";
  for (const Monster* monster : GameObject::FindObjectsOfType<Monster>()) {
    if (!monster->IsBoss || monster->IsDead) continue;
    if (bosses++ == 0)
      if (const auto* body = monster->GetGameObject().GetTransform().Find("Look/Body"))
        if (const auto* sprite = body->GetGameObject().GetComponent<SpriteRenderer>(); sprite && sprite->GetSprite())
          look = sprite->GetSprite()->Name();
  }
  lines.emplace_back("bosses", std::to_string(bosses));
  lines.emplace_back("bossLook", look);
  lines.emplace_back("bossesDown", std::to_string(bossesDown));
  const DayNightController* day = GameObject::FindObjectOfType<DayNightController>();
  lines.emplace_back("spritesColor", day ? day->CurrentSpritesColor().ToHex() : "-");
  const Transform* fill = block ? block->GetTransform().Find("Ground/Fill") : nullptr;
  const MeshRenderer* ground = fill ? fill->GetGameObject().GetComponent<MeshRenderer>() : nullptr;
  lines.emplace_back("groundTinted", day && ground && ground->GetColor() == day->CurrentSpritesColor() ? "1" : "0");
  int untinted = 0;
  for (const Tree* tree : GameObject::FindObjectsOfType<Tree>())
    for (const SpriteRenderer* sprite : tree->GetGameObject().GetComponentsInChildren<SpriteRenderer>())
      if (day && sprite->GetGameObject().ActiveInHierarchy() && sprite->GetColor() != day->CurrentSpritesColor())
        ++untinted;
  lines.emplace_back("treesUntinted", std::to_string(untinted));
}

void MonsterOnDied(Monster& monster, GameObject*, DeathType) {
  if (monster.IsBoss) ++bossesDown;
}

void BoulderScriptOnDestroyed(BoulderScript&) { ++bouldersBroken; }

// The block ahead becomes a copy of the template; while the hero is still on the round's first block, the
// copy is laid at its exit instead.
bool Lay(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 2) {
    failure = "usage: lay TEMPLATE (a level block)";
    return false;
  }
  GameProcess::Current().Boot();
  LevelController* level = GameObject::FindObjectOfType<LevelController>();
  const GameObject* blockTemplate = Templates::Get(line.words[1]);
  LevelBlock* ahead = level ? level->CurrentBlock.Get() : nullptr;
  if (!blockTemplate || !blockTemplate->GetComponent<LevelBlock>() || !ahead) {
    failure = "no level block template " + line.words[1] + ", or no road to lay it on";
    return false;
  }
  glm::vec3 at = ahead->GetTransform().Position();
  if (!level->PreviousBlock) {
    at = ahead->ExitPoint->GetTransform().Position();
    level->PreviousBlock = ahead;
  } else {
    // What the replaced block had spawned goes with it, as it would when the block fell behind.
    for (const Ref<MonsterSpawnPoint>& point : ahead->SpawnPointList)
      if (point && point->Monster) Destroy(*point->Monster);
    // As do the free-standing things it made afresh (Downhill's orcs, ice, a boss), which stay where the block was.
    for (UnlockableSpawn* spawn : ahead->GetGameObject().GetComponentsInChildren<UnlockableSpawn>())
      if (spawn->SpawnObject && !spawn->SpawnObject->GetTransform().IsChildOf(ahead->GetTransform()))
        Destroy(*spawn->SpawnObject);
    ahead->ReturnToDefault();
    ahead->GetGameObject().SetActive(false);
  }
  level->CurrentBlock = laid = Instantiate(*blockTemplate, at).GetComponent<LevelBlock>();
  return true;
}

bool Inside(const Component& portal, glm::vec3 at) {
  const glm::vec3 middle = portal.GetTransform().Position();
  // A portal of another world may stand at the same x, a hundred units below or above.
  if (std::abs(at.y - middle.y) > kPortalReach) return false;
  return at.x > middle.x - kStandInside && at.x < middle.x + kStandInside;
}

// A world portal (an arrival flash sends no one anywhere), or else the open adventures portal.
bool PortalAt(glm::vec3 at, bool adventures) {
  if (adventures) {
    for (const AdventuresPortal* portal : GameObject::FindObjectsOfType<AdventuresPortal>())
      if (!GameData::IsAdventuresPortalLocked() && Inside(*portal, at)) return true;
    return false;
  }
  for (const PortalScript* portal : GameObject::FindObjectsOfType<PortalScript>())
    if (portal->GetComponent<BoxCollider2D>() && Inside(*portal, at)) return true;
  return false;
}

bool Portal(const ScriptLine& line, std::string& failure) {
  const bool adventures = line.words.size() == 3 && line.words[2] == "adventures";
  const double seconds = line.words.size() == 2 || adventures ? std::atof(line.words[1].c_str()) : 0;
  if (seconds <= 0) {
    failure = "usage: portal SECONDS [adventures]";
    return false;
  }
  GameProcess& game = GameProcess::Current();
  game.Boot();
  const WorldName from = LevelController::CurrentWorldName().Value();
  for (int frame = 0; frame < seconds * 60; ++frame) {
    if (LevelController::CurrentWorldName().Value() != from || (adventures && AdventuresWindowOpen())) return true;
    const CharacterController* hero = GameController::PlayerCharacter();
    if (hero && hero->IsDead) break;
    const bool inside = hero && PortalAt(hero->GetTransform().Position(), adventures);
    if (hero && !inside && GameController::isGameStarted && RoundProbe::WantsDash(*hero)) {
      if (const auto point = RoundProbe::FreePoint()) {
        game.Tap(*point);
        continue;
      }
    }
    game.RunFrames(1);
  }
  failure = "the hero did not pass through a portal within " + line.words[1] + " s";
  return false;
}

// The careful player over the block `lay` made last while the hero has not passed it, else over the block ahead,
// until the hero stands past its exit or has left its world through a portal; his death on the way fails, naming
// the block and how far into it he came.
bool Cross(const ScriptLine& line, std::string& failure) {
  const double seconds = line.words.size() == 2 ? std::atof(line.words[1].c_str()) : 0;
  if (seconds <= 0) {
    failure = "usage: cross SECONDS";
    return false;
  }
  GameProcess::Current().Boot();
  const LevelController* level = GameObject::FindObjectOfType<LevelController>();
  const CharacterController* walker = GameController::PlayerCharacter();
  const bool laidAhead = laid && laid->GetGameObject().ActiveInHierarchy() && laid->ExitPoint && walker &&
                         laid->ExitPoint->GetTransform().Position().x > walker->GetTransform().Position().x;
  const Ref<LevelBlock> block = laidAhead ? laid : level ? level->CurrentBlock : Ref<LevelBlock>();
  if (!block || !block->ExitPoint) {
    failure = "no block ahead to cross";
    return false;
  }
  const std::string name = block->GetGameObject().Name();
  const float start = block->GetTransform().Position().x;
  const WorldName world = LevelController::CurrentWorldName().Value();
  const int64_t last = Time::FrameCount() + static_cast<int64_t>(seconds * 60);
  const auto across = [&] {
    const CharacterController* hero = GameController::PlayerCharacter();
    if (LevelController::CurrentWorldName().Value() != world) return true;
    return hero && !hero->IsDead && block && block->ExitPoint &&
           hero->GetTransform().Position().x >= block->ExitPoint->GetTransform().Position().x;
  };
  if (!RoundProbe::Play([&] { return across() || Time::FrameCount() >= last; }, failure)) return false;
  if (across()) return true;
  const CharacterController* hero = GameController::PlayerCharacter();
  const std::string where =
      hero ? fmt::format(" {:.1f} units into it", hero->GetTransform().Position().x - start) : std::string();
  failure = hero && hero->IsDead ? "the hero died in " + name + where
                                 : "the hero was not across " + name + " within " + line.words[1] + " s" + where;
  return false;
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddStatePrinter(PrintWorlds);
  BoulderScript::Destroyed.Add(&BoulderScriptOnDestroyed);
  Monster::Died.Add(&MonsterOnDied);
  PlaytestHooks::AddCommand("lay", Lay);
  PlaytestHooks::AddCommand("portal", Portal);
  PlaytestHooks::AddCommand("cross", Cross);
  return true;
}();

}  // namespace
}  // namespace korvath
