/*
 * Counts destroyed things by listening to the one event that fits the wanted kind. Each callback
 * applies the world filter before calling `Achieve`; the monster callback also checks the manner
 * of death and the kind of monster.
 */
#include "progression/objectives/ObjectiveDestroyHandler.h"

#include "core/ExtentionMethods.h"
#include "enemies/Monster.h"
#include "enemies/explosions/TntScript.h"
#include "level/BoulderScript.h"
#include "level/BridgeScript.h"
#include "level/LevelController.h"

namespace korvath {

namespace {

// Adds or removes with the same target and method, so that both directions of `Activate` stay
// matched.
template <class... Args, class T>
void Listen(bool flag, Event<Args...>& event, T* target, void (T::*method)(Args...)) {
  if (flag)
    event.Add(target, method);
  else
    event.Remove(target, method);
}

}  // namespace

ObjectiveDestroyHandler::~ObjectiveDestroyHandler() { Activate(false); }

// The kind is fixed at construction, so switching off reaches the same event that switching on
// did.
void ObjectiveDestroyHandler::Activate(bool flag) {
  switch (_destroyableObjectType) {
    case DestroyableObjectType::TnT:
      Listen(flag, TntScript::Destroyed, this, &ObjectiveDestroyHandler::TntScriptOnDestroyed);
      break;
    case DestroyableObjectType::Bridge:
      Listen(flag, BridgeScript::Destroyed, this, &ObjectiveDestroyHandler::BridgeScriptOnDestroyed);
      break;
    case DestroyableObjectType::VolcanoStoneBlock:
      Listen(flag, BoulderScript::Destroyed, this, &ObjectiveDestroyHandler::BoulderScriptOnDestroyed);
      break;
    // All monster kinds share one event; `IsCountedKind` tells them apart once a monster has died.
    case DestroyableObjectType::BigOrc:
    case DestroyableObjectType::Boss:
    case DestroyableObjectType::ShieldOrc:
    case DestroyableObjectType::ArmedOrc:
    case DestroyableObjectType::HairyOrc:
    case DestroyableObjectType::HelmetOrc:
    case DestroyableObjectType::Orc: Listen(flag, Monster::Died, this, &ObjectiveDestroyHandler::MonsterOnDied); break;
    case DestroyableObjectType::Undefined: break;
  }
}

bool ObjectiveDestroyHandler::IsCorrectWorld() const {
  // `Any` needs its own test: in Volcano (2) the mask below would give 2 & 31 = 2, which is not
  // 31.
  if (_objectiveWorldName == ObjectiveWorldName::Any) return true;
  const auto flag =
      static_cast<int>(ExtentionMethods::ToObjectiveWorldName(LevelController::CurrentWorldName().Value()));
  const auto filter = static_cast<int>(_objectiveWorldName);
  // Every bit of the filter must be in the world's flag. Tropics (4) passes filter 4, but a filter
  // of 6 fails there, as 4 & 6 = 4. The filter `Undefined` (0) holds in every world.
  return (flag & filter) == filter;
}

void ObjectiveDestroyHandler::TntScriptOnDestroyed(TntScript& /*barrel*/) {
  if (IsCorrectWorld()) Achieve();
}
void ObjectiveDestroyHandler::BridgeScriptOnDestroyed(BridgeScript& /*bridge*/) {
  if (IsCorrectWorld()) Achieve();
}
void ObjectiveDestroyHandler::BoulderScriptOnDestroyed(BoulderScript& /*boulder*/) {
  if (IsCorrectWorld()) Achieve();
}

// Achieves only if death type, world and kind all fit; the source of the kill plays no part.
void ObjectiveDestroyHandler::MonsterOnDied(Monster& monster, GameObject* /*source*/, DeathType deathType) {
  // The death may carry more bits than asked for, but must have all the wanted ones.
  if (_deathType != DeathType::Any && (deathType & _deathType) != _deathType) return;
  if (!IsCorrectWorld()) return;
  if (!IsCountedKind(monster)) return;
  Achieve();
}

// `Orc` counts every monster, whatever it wears or carries. The other kinds ask for one trait, so
// a big monster with a helmet meets both `BigOrc` and `HelmetOrc`. A new monster kind needs a case
// here as well as in `Activate`, or its deaths are never counted.
bool ObjectiveDestroyHandler::IsCountedKind(const Monster& monster) const {
  switch (_destroyableObjectType) {
    case DestroyableObjectType::Orc: return true;
    case DestroyableObjectType::ArmedOrc: return monster.IsArmed();
    case DestroyableObjectType::BigOrc: return monster.IsBig();
    case DestroyableObjectType::HairyOrc: return monster.IsHairy();
    case DestroyableObjectType::Boss: return monster.IsBoss;
    case DestroyableObjectType::HelmetOrc: return monster.HasHelmet();
    case DestroyableObjectType::ShieldOrc: return monster.HasShield();
    default: return false;
  }
}

}  // namespace korvath
