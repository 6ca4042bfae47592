/*
 * Puts a fresh chest at this spot each time the object is enabled, after destroying the one from
 * the time before. LockedChestsSpawner is asked first, and the coin chest fills in when it has
 * none to offer.
 */
#include "level/ChestSpawn.h"

#include "level/LevelController.h"
#include "level/LockedChestsSpawner.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(ChestSpawn);

void ChestSpawn::Describe(Fields& fields) { fields("_coinsChestPrefab", _coinsChestPrefab); }

void ChestSpawn::OnEnable() {
  if (_spawn) Destroy(*_spawn);
  // Cleared at once, so Spawn() gives null when no new chest gets made.
  _spawn = {};
  const GameObject* chest = LockedChestsSpawner::Instance().RequestChest();
  if (!chest) chest = _coinsChestPrefab.Get();
  if (!chest) return;
  GameObject& made = Instantiate(*chest, GetTransform().Position());
  _spawn = &made;
  LevelController::Instance().GameObjectsToDestroy.emplace_back(&made);
}

}  // namespace korvath
