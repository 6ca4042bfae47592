/*
 * MonstersSet and GoldSet work on LevelController's CurrentBlock, so the new block must already be
 * the current one when they are called. For each spawn point ChooseSpawn settles what goes there,
 * and the object made is stored on the point. MonstersDestroy and GoldDestroy later find it there,
 * through PreviousBlock, while the two full clears cover both blocks. Monsters are also held in
 * AllMonsters, which lets a reset and the taunt reach those that no longer belong to either block.
 */
#include "level/SpawnController.h"

#include "enemies/Monster.h"
#include "level/GoldSpawnPoint.h"
#include "level/LevelBlock.h"
#include "level/LevelController.h"
#include "level/LockedChestsSpawner.h"
#include "level/MonsterSpawnPoint.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(SpawnController);

namespace {

// Gives a uniform choice, or null for an empty list. The upper bound of the integer range is
// exclusive, so a list of 3 yields index 0, 1 or 2.
const Ref<GameObject>* Pick(const std::vector<Ref<GameObject>>& list) {
  if (list.empty()) return nullptr;
  return &list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

// Pirates and ghosts grow harder by points, not by phase: 99 still takes the low list, 100 the
// middle one, 200 the high one.
const std::vector<Ref<GameObject>>& ByScore(const std::vector<Ref<GameObject>>& low,
                                            const std::vector<Ref<GameObject>>& middle,
                                            const std::vector<Ref<GameObject>>& high) {
  if (GameController::Points < 100) return low;
  if (GameController::Points < 200) return middle;
  return high;
}

}  // namespace

void SpawnController::Describe(Fields& fields) {
  fields("Monsters", Monsters);
  fields("MonstersPhase2", MonstersPhase2);
  fields("MonstersPhase3", MonstersPhase3);
  fields("MonstersPhase4", MonstersPhase4);
  fields("MonstersPhase5", MonstersPhase5);
  fields("MonstersPhase6", MonstersPhase6);
  fields("MonstersPhase7", MonstersPhase7);
  fields("MonstersPhase8", MonstersPhase8);
  fields("MonstersPhase9", MonstersPhase9);
  fields("MonstersPhase10", MonstersPhase10);
  fields("Chest", Chest).Optional();
  fields("Scroll", Scroll).Optional();
  fields("_flGold", _flGold).Optional();
  fields("_piratesPrefsPhase1", _piratesPrefsPhase1);
  fields("_piratesPrefsPhase2", _piratesPrefsPhase2);
  fields("_piratesPrefsPhase3", _piratesPrefsPhase3);
  fields("_pirateSmallChestPref", _pirateSmallChestPref).Optional();
  fields("_pirateSmallChestSpawnProbability", _pirateSmallChestSpawnProbability).Range(0, 100);
  fields("_ghostsPrefsPhase1", _ghostsPrefsPhase1);
  fields("_ghostsPrefsPhase2", _ghostsPrefsPhase2);
  fields("_ghostsPrefsPhase3", _ghostsPrefsPhase3);
  fields("_halloweenSmallCoinChest", _halloweenSmallCoinChest).Optional();
}

void SpawnController::Start() {
  // The rows count from 0 while the field names count from 1, so phase 3 draws from
  // MonstersPhase4. These are copies: a list changed after Start does not reach Phases.
  Phases = {Monsters,       MonstersPhase2, MonstersPhase3, MonstersPhase4, MonstersPhase5,
            MonstersPhase6, MonstersPhase7, MonstersPhase8, MonstersPhase9, MonstersPhase10};
  CharacterController::Died.Add(this, &SpawnController::CharacterControllerOnDied);
}

void SpawnController::OnDestroy() {
  // Must match the Add in Start, or the event would go on calling a destroyed controller.
  CharacterController::Died.Remove(this, &SpawnController::CharacterControllerOnDied);
}

// Returns the template for one point, or null to leave it empty. The first source that applies
// wins, and position is the caller's own copy, which may be shifted here before the object is
// made.
GameObject* SpawnController::ChooseSpawn(int phase, glm::vec3& position) {
  // A locked chest comes first.
  if (GameObject* locked = LockedChestsSpawner::Instance().RequestChest()) return locked;
  // The flag drops as the chest is handed out, so one request fills one point. With chest and
  // scroll both due, the chest takes the first point no locked chest claims and the scroll the
  // next. Without a template the flag stays up and the choice moves on.
  if (IsChestTime && Chest) {
    IsChestTime = false;
    return Chest.Get();
  }
  if (IsScrollTime && Scroll) {
    IsScrollTime = false;
    return Scroll.Get();
  }
  const WorldName world = LevelController::CurrentWorldName().Value();
  if (world == WorldName::Tropics || world == WorldName::Ghostland) {
    const bool tropics = world == WorldName::Tropics;
    // The roll is a whole number from 0 to 99, so a probability of 25 succeeds on 0 to 24.
    if (static_cast<float>(Random::Range(0, 100)) < _pirateSmallChestSpawnProbability) {
      // Only the small chest is shifted, by 0.11 along z; x and y stay on the point.
      position += _v3z;
      return (tropics ? _pirateSmallChestPref : _halloweenSmallCoinChest).Get();
    }
    const auto& list = tropics ? ByScore(_piratesPrefsPhase1, _piratesPrefsPhase2, _piratesPrefsPhase3)
                               : ByScore(_ghostsPrefsPhase1, _ghostsPrefsPhase2, _ghostsPrefsPhase3);
    const Ref<GameObject>* pick = Pick(list);
    return pick ? pick->Get() : nullptr;
  }
  // A negative phase means "use the round's current one"; a row outside 0 to 9 places nothing.
  const int row = phase >= 0 ? phase : GameController::Phase().Value();
  if (row < 0 || row >= PhaseCount) return nullptr;
  const Ref<GameObject>* pick = Pick(Phases[static_cast<size_t>(row)]);
  return pick ? pick->Get() : nullptr;
}

void SpawnController::MonstersSet(int phase) {
  LevelBlock* block = LevelController::Instance().CurrentBlock.Get();
  if (!block) return;
  // Each point asks anew, so one block can mix chests, a scroll and monsters.
  for (const Ref<MonsterSpawnPoint>& point : block->SpawnPointList) {
    if (!point) continue;
    glm::vec3 position = point->GetTransform().Position();
    GameObject* spawnTemplate = ChooseSpawn(phase, position);
    if (!spawnTemplate) continue;
    point->Monster = &Instantiate(*spawnTemplate, position);
  }
}

void SpawnController::GoldSet() {
  LevelBlock* block = LevelController::Instance().CurrentBlock.Get();
  if (!block || !_flGold) return;
  for (const Ref<GoldSpawnPoint>& point : block->GoldSpawnPointList) {
    // Every point rolls for itself: at 0.3 about three points in ten get gold, and the number
    // varies from block to block.
    if (!point || Random::Range(0.0f, 1.0f) > block->GoldSpawPrbability) continue;
    point->FlGold = &Instantiate(*_flGold, point->GetTransform().Position(), &point->GetTransform());
  }
}

// Without monstersToo, objects tagged "Monster" are spared and the chests and scrolls still go;
// with it, whatever the points hold goes.
void SpawnController::ClearPoints(LevelBlock* block, bool monstersToo) {
  if (!block) return;
  for (const Ref<MonsterSpawnPoint>& point : block->SpawnPointList) {
    if (!point || !point->Monster) continue;
    // Monsters of the block behind live on and leave by their own rules.
    if (!monstersToo && point->Monster->CompareTag("Monster")) continue;
    Destroy(*point->Monster);
  }
}

void SpawnController::ClearGold(LevelBlock* block) {
  if (!block) return;
  for (const Ref<GoldSpawnPoint>& point : block->GoldSpawnPointList)
    if (point && point->FlGold) Destroy(*point->FlGold);
}

void SpawnController::MonstersDestroy() { ClearPoints(LevelController::Instance().PreviousBlock.Get(), false); }

void SpawnController::GoldDestroy() { ClearGold(LevelController::Instance().PreviousBlock.Get()); }

void SpawnController::MonstersReset() {
  LevelController& level = LevelController::Instance();
  ClearPoints(level.CurrentBlock.Get(), true);
  ClearPoints(level.PreviousBlock.Get(), true);
  // The points cover only two blocks; the registry also reaches monsters that have outlived
  // theirs.
  for (const Ref<Monster>& monster : AllMonsters)
    if (monster) Destroy(monster->GetGameObject());
  // The list is static and outlives this controller, so it has to be emptied here or old entries
  // would carry over into the next round.
  AllMonsters.clear();
}

void SpawnController::GoldFullDestroy() {
  LevelController& level = LevelController::Instance();
  ClearGold(level.CurrentBlock.Get());
  ClearGold(level.PreviousBlock.Get());
}

void SpawnController::CharacterControllerOnDied(CharacterController&) { MonsterMockery(); }

void SpawnController::MonsterMockery() {
  // Inactive monsters are passed over; the others get the message by name, so the handler's name
  // must stay in step with this string.
  for (const Ref<Monster>& monster : AllMonsters)
    if (monster && monster->GetGameObject().ActiveInHierarchy()) monster->GetGameObject().SendMessage("Mockery");
}

}  // namespace korvath
