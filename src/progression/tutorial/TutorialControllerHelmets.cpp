// The tutorial director's helmets chain: after the tutorial chest's helmet, the helmet button, then that helmet in
// the helmet window's strip, then the button that puts it on.
#include <string>

#include "core/CoroutinesHolder.h"
#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataTutorial.h"
#include "core/settings/GameSettings.h"
#include "online/analytics/GameAnalytics.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollView.h"
#include "platform/scene/GameObject.h"
#include "progression/TutorialStage.h"
#include "progression/tutorial/TutorialController.h"
#include "round/CameraMover.h"
#include "round/CharacterController.h"
#include "ui/UIController.h"

namespace korvath {

namespace {

// Each step of the chain reports with the same value "1", so the event name alone tells the steps
// apart.
void Send(std::string_view event) { GameAnalytics::NewDesignEvent(event, "1"); }

void SetInteractable(const Ref<Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

}  // namespace

// While the menu gate is closed this returns before touching anything, so it can be called again
// later and still start the chain from the beginning.
void TutorialController::ShowHelmetsButton() {
  if (!IsMenuGateOpen() || !_helmetsButton) return;
  ShowBlocker();
  // Removing before adding leaves one subscription however often the button is shown; without it
  // one tap could run the handler twice.
  _helmetsButton->Clicked.Remove(this, &TutorialController::HelmetsButtonOnClick);
  _helmetsButton->Clicked.Add(this, &TutorialController::HelmetsButtonOnClick);
  Lift(*_helmetsButton);  // its phantom keeps its place through a turn of the screen
  Send("Helmets_Tutorial_Open_Button_Highlighted");
}

void TutorialController::HelmetsButtonOnClick() {
  _helmetsButton->Clicked.Remove(this, &TutorialController::HelmetsButtonOnClick);
  PutBack(*_helmetsButton);
  // From here the strip and the three window buttons stay locked, so nothing in the window can be
  // pressed or scrolled while the camera moves. HighlightTutorialHelmet releases them again.
  if (_helmetsScrollRect) _helmetsScrollRect->SetEnabled(false);
  HideBlocker();
  for (const Ref<Button>* button : {&_closeHelmetsScreenButton, &_buyHelmetButton, &_useHelmetButton})
    SetInteractable(*button, false);
  // The handler unsubscribes itself on the first zoom, so one tap on the helmets button answers to
  // one zoom and later ones pass unnoticed.
  CameraMover::ZoomedIn.Add(this, &TutorialController::CameraMoverOnZoomedIn);
  Send("Helmets_Tutorial_Open_Button_Clicked");
}

void TutorialController::CameraMoverOnZoomedIn() {
  CameraMover::ZoomedIn.Remove(this, &TutorialController::CameraMoverOnZoomedIn);
  const std::string helmetId = GameData::Tutorial::TutorialChestCharacterId();
  if (GameData::Characters::IsUnlocked(helmetId) != SecureBoolean::True() || !_helmetsScreenAnimator) return;
  // The callback runs after this call has returned, so it carries a Ref to the controller and a
  // copy of the id, and checks the Ref before using it.
  Ref<TutorialController> self(this);
  CoroutinesHolder::Instance().AfterNewAnimationComplete(*_helmetsScreenAnimator, [self, helmetId] {
    if (self) self->HighlightTutorialHelmet(helmetId);
  });
}

// Picks what is really lifted for a helmet. If the icon is the sole child of its parent, the whole
// slot goes, frame included; with, say, twelve icons directly under one parent, the icon goes by
// itself. A lifted slot still holds its icon, so OnHelmetSelected finds the same slot to put back.
GameObject& TutorialController::HelmetSlot(Button& icon) {
  Transform* slot = icon.GetTransform().Parent();
  // A strip whose icons stand in it bare lifts the icon alone.
  return slot && slot->ChildCount() == 1 ? slot->GetGameObject() : icon.GetGameObject();
}

void TutorialController::HighlightTutorialHelmet(const std::string& helmetId) {
  ShowBlocker();
  // Undoes the locks set in HelmetsButtonOnClick. This comes before the director is looked up, so
  // the controls are usable again even when there is no director to centre the strip.
  SetInteractable(_useHelmetButton, true);
  if (_helmetsScrollRect) _helmetsScrollRect->SetEnabled(true);
  SetInteractable(_closeHelmetsScreenButton, true);
  SetInteractable(_buyHelmetButton, true);
  UIController* director = UIController::Instance();
  if (!director) return;
  director->CenterArmorWindowOnHelmet(helmetId, false);
  LiftTutorialHelmet(helmetId);
}

// Lifted only once the strip rests: a helmet that slid on under the finger would never take its tap.
void TutorialController::LiftTutorialHelmet(const std::string& helmetId) {
  UIController* director = UIController::Instance();
  if (!director || !director->IsArmorWindowOpen()) return;
  // Polls once a frame by calling itself again. Every pass repeats the check above, so closing the
  // window during the slide also ends the polling.
  if (director->IsArmorStripSliding()) {
    Ref<TutorialController> self(this);
    CoroutinesHolder::NextFrame([self, helmetId] {
      if (self) self->LiftTutorialHelmet(helmetId);
    });
    return;
  }
  // The helmet's position in the characters list serves as its index among the window's icons, so
  // both must keep the same order: an id found in the third entry gives index 2 and picks
  // icons[2]. An unknown id leaves the index at the list's size, which the range check turns away
  // when there are no more icons than entries.
  const auto& list = GameSettings::CharactersList();
  size_t index = 0;
  while (index < list.size() && !(list[index] && list[index]->Id == helmetId)) ++index;
  const auto& icons = director->ArmorWindowHelmets();
  if (index >= icons.size() || !icons[index]) return;
  _highlightedHelmetButton = icons[index]->GetGameObject().GetComponent<Button>();
  if (!_highlightedHelmetButton) return;
  // The icon's animator stays off through both remaining steps; UseHelmetButtonOnClick turns it on
  // again.
  if (Animator* animator = _highlightedHelmetButton->GetGameObject().GetComponent<Animator>())
    animator->SetEnabled(false);
  _highlightedHelmetButton->Clicked.Remove(this, &TutorialController::OnHelmetSelected);
  _highlightedHelmetButton->Clicked.Add(this, &TutorialController::OnHelmetSelected);
  Lift(HelmetSlot(*_highlightedHelmetButton));
  Send("Helmets_Tutorial_Helmet_Highlighted");
}

// Hands over from the helmet to the use button while the blocker stays up.
// _highlightedHelmetButton is kept on purpose, as the last step still needs it to reach the icon's
// animator.
void TutorialController::OnHelmetSelected() {
  if (!_highlightedHelmetButton) return;
  _highlightedHelmetButton->Clicked.Remove(this, &TutorialController::OnHelmetSelected);
  PutBack(HelmetSlot(*_highlightedHelmetButton));
  if (_useHelmetButton) {
    _useHelmetButton->Clicked.Remove(this, &TutorialController::UseHelmetButtonOnClick);
    _useHelmetButton->Clicked.Add(this, &TutorialController::UseHelmetButtonOnClick);
    Lift(*_useHelmetButton);
  }
  Send("Helmets_Tutorial_Use_Helmet_Button_Highlighted");
}

// Last link of the chain: the blocker goes down and the stage returns to None only after the
// button is back in its window.
void TutorialController::UseHelmetButtonOnClick() {
  _useHelmetButton->Clicked.Remove(this, &TutorialController::UseHelmetButtonOnClick);
  PutBack(*_useHelmetButton);
  if (_highlightedHelmetButton)
    if (Animator* animator = _highlightedHelmetButton->GetGameObject().GetComponent<Animator>())
      animator->SetEnabled(true);
  HideBlocker();
  SetStage(TutorialStage::None);
  Send("Helmets_Tutorial_Use_Helmet_Button_Click");
}

}  // namespace korvath
