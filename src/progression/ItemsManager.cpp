#include "progression/ItemsManager.h"

#include "core/data/GameDataCharacters.h"

namespace korvath {

void ItemsManager::GiveArmor(std::string_view characterId, bool showUi, std::string_view /*source*/) {
  // TODO(economy): a running test drive of this very helmet ends first (GameController::StopTestDrive).
  GameData::Characters::Unlock(characterId);
  _lastHelmetId = std::string(characterId);
  // TODO(enemies): with showUi, UIController::HideStartMenu and then the new-helmet window, ShowPurchaseWindow(id, isNew).
  (void)showUi;
  // TODO(hero): the collection milestones ("FirstArmor", "SecondArmor", "10ArmorsCollected", ...) once the
  // stored data counts the collected helmets.
}

void ItemsManager::EquipLast() {
  // Before any grant there is nothing to put on: selecting the empty id would leave the stored choice blank.
  if (_lastHelmetId.empty()) return;
  // TODO(economy): a running test drive ends first (GameController::StopTestDrive).
  GameData::Characters::SetSelectedCharacterId(_lastHelmetId);
  GameData::Characters::Use(_lastHelmetId);
}

}  // namespace korvath
