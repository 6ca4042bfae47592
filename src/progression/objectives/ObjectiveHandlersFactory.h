#pragma once
#include <memory>
#include <optional>

#include "enemies/DeathType.h"
#include "progression/ObjectiveWorldName.h"
#include "progression/objectives/ObjectiveType.h"

namespace korvath {

class IObjectiveHandler;
class ObjectiveData;

/// Makes the counting handler of an objective record.
///
/// | kind          | parameters                                                                            |
/// |---------------|---------------------------------------------------------------------------------------|
/// | CompleteCombo | the combo length                                                                      |
/// | CompleteWorld | the `WorldName` number                                                                |
/// | Destroy       | positions in `DestroyableObjectType`, `DeathType` and `ObjectiveWorldName`, each enum's |
/// |               | members taken in ascending order of value                                             |
/// | FindChest     | none                                                                                  |
/// | Dash          | none                                                                                  |
class ObjectiveHandlersFactory {
 public:
  /// A new, inactive handler; null for `Unused`, an unknown kind, a parameter list of the wrong length or a
  /// destroy position outside its enum.
  static std::unique_ptr<IObjectiveHandler> Create(const ObjectiveData& objectiveData);

  /// The member at that position of the enum's members in ascending order of value; none outside them.
  static std::optional<DestroyableObjectType> ToDestroyableObjectType(int enumIndex);
  static std::optional<DeathType> ToDeathType(int enumIndex);
  static std::optional<ObjectiveWorldName> ToObjectiveWorldName(int enumIndex);
};

}  // namespace korvath
