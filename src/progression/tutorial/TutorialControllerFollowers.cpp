// The followers chain: once the princess is with the player, the start menu's companions button is lifted over
// the blocker, then her switch in the followers window, then the window's close button.
#include "arsenal/followers/FollowersData.h"
#include "core/CoroutinesHolder.h"
#include "core/data/GameData.h"
#include "online/analytics/GameAnalytics.h"
#include "platform/canvas/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "progression/TutorialStage.h"
#include "progression/tutorial/TutorialController.h"
#include "ui/ToggleComponent.h"
#include "windows/followers/FollowersWindowItem.h"

namespace korvath {

namespace {
constexpr float kLiftDelay = 0.5f;

void Send(std::string_view event) { GameAnalytics::NewDesignEvent(event, "1"); }
}  // namespace

ToggleComponent* TutorialController::FindPrincessSelector() const {
  if (!_FollowersObject) return nullptr;
  for (FollowersWindowItem* row : _FollowersObject->GetComponentsInChildren<FollowersWindowItem>(true)) {
    const FollowersData::DictionaryElement* data = row->FollowerData();
    // The window is closed now, so its rows are inactive: the switch is sought among inactive objects too.
    if (data && data->Key() == FollowerType::Princess)
      return row->GetGameObject().GetComponentInChildren<ToggleComponent>(true);
  }
  return nullptr;
}

void TutorialController::ShowFollowersButton() {
  ToggleComponent* selector = FindPrincessSelector();
  if (!selector || !_openFollowersWindowButton || !_FollowersObject) return;
  _princessSelector = Ref<ToggleComponent>(selector);
  ShowBlocker();
  SetBlockerSpeed(0);
  Ref<TutorialController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kLiftDelay, [self] {
    if (!self || !self->_openFollowersWindowButton || !self->_FollowersObject) return;
    self->SetBlockerSpeed(1);
    self->_openFollowersWindowButton->Clicked.Remove(self.Get(), &TutorialController::OpenFollowersButtonOnClick);
    self->_openFollowersWindowButton->Clicked.Add(self.Get(), &TutorialController::OpenFollowersButtonOnClick);
    self->Lift(*self->_openFollowersWindowButton);  // its phantom keeps its place through a turn of the screen
    // One place earlier, so that the lifted controls of the window come over it.
    Transform& window = self->_FollowersObject->GetTransform();
    self->_flowersIndex = window.SiblingIndex();
    window.SetSiblingIndex(self->_flowersIndex - 1);
    Send("Followers_Tutorial_Open_Window_Button_Highlighted");
  });
}

void TutorialController::OpenFollowersButtonOnClick() {
  _openFollowersWindowButton->Clicked.Remove(this, &TutorialController::OpenFollowersButtonOnClick);
  PutBack(*_openFollowersWindowButton);
  if (!_princessSelector) return;
  _princessSelector->State().Changed.Remove(this, &TutorialController::StateOnChanged);
  _princessSelector->State().Changed.Add(this, &TutorialController::StateOnChanged);
  FakeObjectPosition(_princessSelector->GetGameObject());
  HighlightObject(_princessSelector->GetTransform());
  Send("Followers_Tutorial_Selector_Highlighted");
}

void TutorialController::StateOnChanged(ToggleComponent& toggle, bool /*on*/) {
  toggle.State().Changed.Remove(this, &TutorialController::StateOnChanged);
  RemoveObjectHighlight(toggle.GetTransform());
  StopFakingPosition(toggle.GetGameObject());
  if (!_closeFollowersWindowButton) return;
  _closeFollowersWindowButton->Clicked.Remove(this, &TutorialController::CloseFollowersWindowButtonOnClick);
  _closeFollowersWindowButton->Clicked.Add(this, &TutorialController::CloseFollowersWindowButtonOnClick);
  Lift(*_closeFollowersWindowButton);
  Send("Followers_Tutorial_Close_Button_Highlighted");
}

void TutorialController::CloseFollowersWindowButtonOnClick() {
  _closeFollowersWindowButton->Clicked.Remove(this, &TutorialController::CloseFollowersWindowButtonOnClick);
  PutBack(*_closeFollowersWindowButton);
  Send("Followers_Tutorial_Finished");
  GameData::SetIsFollowersTutorialComplete(true);
  SetStage(TutorialStage::None);
  HideBlocker();
  if (_FollowersObject) _FollowersObject->GetTransform().SetSiblingIndex(_flowersIndex);
}

}  // namespace korvath
