#pragma once
#include "enemies/DeathType.h"
#include "progression/ObjectiveWorldName.h"
#include "progression/objectives/IObjectiveHandler.h"
#include "progression/objectives/ObjectiveType.h"

namespace korvath {

class BoulderScript;
class BridgeScript;
class GameObject;
class Monster;
class TntScript;

/// Achieved for every destroyed thing of one kind: a kind of monster (killed the given way), a TNT barrel, a
/// bridge or a Volcano boulder, each only in the given worlds.
class ObjectiveDestroyHandler final : public IObjectiveHandler {
 public:
  ObjectiveDestroyHandler(DestroyableObjectType destroyableObjectType, DeathType deathType,
                          ObjectiveWorldName objectiveWorldName)
      : _deathType(deathType), _destroyableObjectType(destroyableObjectType), _objectiveWorldName(objectiveWorldName) {}
  ~ObjectiveDestroyHandler() override;
  void Activate(bool flag) override;

  /// The world filter holds for the current world: `Any`, or the world's flag has every bit of the filter.
  bool IsCorrectWorld() const;

 private:
  void TntScriptOnDestroyed(TntScript& barrel);
  void BridgeScriptOnDestroyed(BridgeScript& bridge);
  void BoulderScriptOnDestroyed(BoulderScript& boulder);
  void MonsterOnDied(Monster& monster, GameObject* source, DeathType deathType);
  bool IsCountedKind(const Monster& monster) const;

  DeathType _deathType;
  DestroyableObjectType _destroyableObjectType;
  ObjectiveWorldName _objectiveWorldName;
};

}  // namespace korvath
