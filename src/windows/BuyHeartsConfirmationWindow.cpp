/*
 * Offers a refill of hearts for crowns, or for nothing during the revive lesson of the tutorial.
 * OnEnable picks the buttons for the current case, and Buy asks for the tutorial stage again and
 * does not rely on which buttons were shown.
 */
#include "windows/BuyHeartsConfirmationWindow.h"

#include "core/data/GameData.h"
#include "core/data/GameDataResources.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "progression/TutorialStage.h"
#include "ui/HeartsPanel.h"
#include "ui/UiAudioManager.h"
#include "windows/NotEnoughCrownsScreen.h"

namespace korvath {

KORVATH_COMPONENT(BuyHeartsConfirmationWindow);

namespace {

bool InReviveLesson() { return GameData::TutorialStage() == TutorialStage::ReviveStartScreen; }

}  // namespace

void BuyHeartsConfirmationWindow::Describe(Fields& fields) {
  fields("_buyHeartsButton", _buyHeartsButton).Optional();
  fields("_getFreeHeartsButton", _getFreeHeartsButton).Optional();
  fields("_closeWindow", _closeWindow).Optional();
  // The lower bound matters because Buy subtracts the price: a negative one would add crowns.
  fields("_recoverPrice", _recoverPrice).AtLeast(0);
}

void BuyHeartsConfirmationWindow::OnEnable() {
  const bool lesson = InReviveLesson();
  // In the lesson the free button is the only one of the three left, so the player can't close the
  // window with _closeWindow.
  SetActive(_buyHeartsButton, !lesson);
  SetActive(_closeWindow, !lesson);
  SetActive(_getFreeHeartsButton, lesson);
}

void BuyHeartsConfirmationWindow::Buy() {
  if (!InReviveLesson()) {
    ObservableSecureInt32& crowns = GameData::Resources::Crowns();
    // Having exactly the price is enough: 50 crowns buy at 50 and leave 0, while 49 bring up the
    // other screen. That return leaves this window open and the crowns untouched.
    if (_recoverPrice > crowns.Value().Decoded()) {
      NotEnoughCrownsScreen::Instance().Appear(ResourceType::Crowns);
      return;
    }
    crowns.SetValue(crowns.Value() - _recoverPrice);
  }
  UiAudioManager::PlayCollectShopCurrency();
  if (HeartsPanel* panel = HeartsPanel::Instance()) panel->RestoreHearts();
  GetGameObject().SetActive(false);
}

void BuyHeartsConfirmationWindow::Close() { GetGameObject().SetActive(false); }

}  // namespace korvath
