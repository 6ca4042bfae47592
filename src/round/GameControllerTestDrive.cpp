// The round director's helmet test drive: a helmet lent for a few rounds after a rewarded video, and its end.
#include <string>

#include "core/data/GameDataCharacters.h"
#include "core/settings/GameSettings.h"
#include "online/analytics/GameAnalytics.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/UIController.h"

namespace korvath {

void GameController::StartTestDrive(const std::string& characterId) {
  GameData::Characters::SetTestDriveCharacterId(characterId);
  GameData::Characters::Unlock(characterId);
  GameData::Characters::Use(characterId);
  TestDriveCounter = GameSettings::NormalTestDriveCount();
  GameReset();
  if (UIController) UIController->GameReset();
  // Stays -1 in the analytics event when no listed character has this id; a match on the third
  // entry reports 2.
  int index = -1;
  const auto& list = GameSettings::CharactersList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->Id == characterId) {
      index = static_cast<int>(i);
      break;
    }
  GameAnalytics::NewDesignEvent("TestDrive", index);
}

void GameController::StopTestDrive() {
  // Held as a copy because the stored id is cleared below; without a stored id there is no helmet
  // to lock again.
  const std::string lent = GameData::Characters::TestDriveCharacterId();
  if (!lent.empty()) GameData::Characters::Lock(lent);
  GameData::Characters::SetTestDriveCharacterId("");
  // StartTestDrive put the lent helmet on through Use, so the selected one has to be put on again
  // here.
  GameData::Characters::Use(GameData::Characters::SelectedCharacterId());
}

}  // namespace korvath
