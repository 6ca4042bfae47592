#include "progression/ItemsManager.h"

#include <string>

#include "core/data/GameDataCharacters.h"
#include "online/analytics/GameAnalytics.h"
#include "round/GameController.h"
#include "ui/ReviveOffer.h"
#include "ui/UIController.h"

namespace korvath {

void ItemsManager::GiveArmor(std::string_view characterId, bool showUi, std::string_view /*source*/) {
  // The lent helmet is locked again first, so that winning it for good counts as a new helmet.
  if (GameData::Characters::IsTestDriveActive() && GameData::Characters::TestDriveCharacterId() == characterId)
    GameController::StopTestDrive();
  const bool wasUnlocked = GameData::Characters::IsUnlocked(characterId) == SecureBoolean::True();
  GameData::Characters::Unlock(characterId);
  _lastHelmetId = std::string(characterId);
  // Over the revive offer the window would bring the start menu and a new hero into the dying round: the helmet is
  // granted quietly then.
  if (showUi && !ReviveOffer::IsShown())
    if (UIController* director = UIController::Instance()) {
      director->HideStartMenu();
      director->ShowPurchaseWindow(_lastHelmetId, !wasUnlocked);
    }
  SendCollectionMilestone(static_cast<int>(GameData::Characters::Collected().size()));
}

void ItemsManager::SendCollectionMilestone(int collected) {
  if (collected == 2)
    GameAnalytics::NewDesignEvent("FirstArmor", "1");
  else if (collected == 3)
    GameAnalytics::NewDesignEvent("SecondArmor", "1");
  else if (collected == 10 || collected == 20 || collected == 30)
    GameAnalytics::NewDesignEvent(std::to_string(collected) + "ArmorsCollected", "1");
}

void ItemsManager::EquipLast() {
  // Before any grant there is nothing to put on: selecting the empty id would leave the stored choice blank.
  if (_lastHelmetId.empty()) return;
  if (GameData::Characters::IsTestDriveActive()) GameController::StopTestDrive();
  GameData::Characters::SetSelectedCharacterId(_lastHelmetId);
  GameData::Characters::Use(_lastHelmetId);
}

}  // namespace korvath
