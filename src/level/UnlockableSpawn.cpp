/*
 * An ordinary spawn is made as soon as the component is enabled, from a template drawn by
 * ChooseTemplate, and Adopt then gives it a parent. A boss spawn skips all that and waits in
 * Update for the hero to come near. Enabling the component again starts either kind over.
 */
#include "level/UnlockableSpawn.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(UnlockableSpawn);

namespace {
constexpr float kBossReach = 10;  // a boss appears once the hero is this close
}

void UnlockableSpawn::Describe(Fields& fields) {
  fields("SpawnRef", SpawnRef).Optional();
  fields("SpawnRef_2", SpawnRef_2).Optional();
  fields("_spawnPrefAlt", _spawnPrefAlt);
  fields("_isBossSpawn", _isBossSpawn);
  fields("_isChild", _isChild);
  fields("_isSameParent", _isSameParent);
}

const GameObject* UnlockableSpawn::ChooseTemplate() const {
  // The range gives 1, 2 or 3, so the second template comes up one time in three. The alternatives
  // are drawn from only when SpawnRef is empty.
  if (SpawnRef_2 && Random::Range(1, 4) == 3) return SpawnRef_2.Get();
  if (SpawnRef) return SpawnRef.Get();
  if (_spawnPrefAlt.empty()) return nullptr;
  return _spawnPrefAlt[static_cast<size_t>(Random::Range(0, static_cast<int>(_spawnPrefAlt.size())))].Get();
}

void UnlockableSpawn::OnEnable() {
  // The earlier object goes first, so enabling a block again does not leave two.
  if (SpawnObject) Destroy(*SpawnObject);
  SpawnObject = {};
  _isSpawned = false;
  if (_isBossSpawn) return;
  const GameObject* chosen = ChooseTemplate();
  if (!chosen) return;
  GameObject& made = Instantiate(*chosen, GetTransform().Position());
  SpawnObject = &made;
  Adopt(made);
}

// _isChild wins if both switches are on; with neither, the object keeps the parent it was made
// with.
void UnlockableSpawn::Adopt(GameObject& made) {
  if (_isChild) {
    made.GetTransform().SetParent(&GetTransform(), true);
  } else if (_isSameParent) {
    made.GetTransform().SetParent(GetTransform().Parent(), true);
  }
}

void UnlockableSpawn::Update() {
  // _isSpawned keeps a beaten boss from returning before the next enable.
  if (!_isBossSpawn || _isSpawned || SpawnObject || !SpawnRef) return;
  const CharacterController* hero = GameController::PlayerCharacter();
  // The distance is signed: with the boss at x 50, a hero at 40 is still too far, at 41 close
  // enough, and one already past it counts as near.
  if (!hero || GetTransform().Position().x - hero->GetTransform().Position().x >= kBossReach) return;
  GameObject& made = Instantiate(*SpawnRef, GetTransform().Position(), &GetTransform());
  SpawnObject = &made;
  _isSpawned = true;
}

}  // namespace korvath
