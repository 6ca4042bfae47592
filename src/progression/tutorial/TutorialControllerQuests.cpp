#include "core/CoroutinesHolder.h"
#include "core/data/GameData.h"
#include "online/analytics/GameAnalytics.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/scene/GameObject.h"
#include "progression/TutorialStage.h"
#include "progression/quests/QuestModel.h"
#include "progression/tutorial/TutorialController.h"
#include "ui/UIController.h"
#include "windows/quests/QuestRewardWindow.h"
#include "windows/quests/QuestView.h"
#include "windows/quests/QuestsWindow.h"

namespace korvath {

namespace {
constexpr float kHeartDelaySeconds = 1.25f;

void Send(std::string_view event) { GameAnalytics::NewDesignEvent(event, "1"); }
}  // namespace

void TutorialController::ShowQuestsHint() {
  ShowBlocker();
  _questsHintContainer->SetActive(true);
  _questsHintAcceptButton->Clicked.Remove(this, &TutorialController::QuestsHintAcceptButtonOnClick);
  _questsHintAcceptButton->Clicked.Add(this, &TutorialController::QuestsHintAcceptButtonOnClick);
}

// The quests window was opened from the lifted button; its own show has put the hint up already.
void TutorialController::OpenQuestsWindowButtonOnClick() {
  _openQuestsWindowButton->Clicked.Remove(this, &TutorialController::OpenQuestsWindowButtonOnClick);
  PutBack(*_openQuestsWindowButton);
  ShowQuestsHint();
  Send("Quests_Tutorial_Hint_Button_Highlighted");
}

void TutorialController::OpenQuestWindowButtonInProgressOnClick() {
  _openQuestsWindowButton->Clicked.Remove(this, &TutorialController::OpenQuestWindowButtonInProgressOnClick);
  PutBack(*_openQuestsWindowButton);
}

void TutorialController::QuestsHintAcceptButtonOnClick() {
  _questsHintAcceptButton->Clicked.Remove(this, &TutorialController::QuestsHintAcceptButtonOnClick);
  SetStage(TutorialStage::QuestsInProgress);
  HideBlocker();
  _questsHintContainer->SetActive(false);
  Send("Quests_Tutorial_Hint_Button_Clicked");
  // A quest done before the hint (another tutorial had its turn first) is shown at once in the open window; left
  // for the next launch, its reward could be taken past the tutorial, which would then wait for another quest.
  Dispatch();
}

void TutorialController::BlockQuestsWindow(QuestModel& model) {
  QuestsWindow* window = UIController::Instance() ? UIController::Instance()->QuestsWindow() : nullptr;
  QuestView* view = window ? window->GetViewByModel(&model) : nullptr;
  Button* extra = view ? view->AdditionalButton() : nullptr;
  if (!extra || IsFaked(extra->GetGameObject())) return;
  ShowBlocker();
  if (!view->IsFull()) PlayBlocker("SlowAppearance", true);
  FakeObjectPosition(extra->GetGameObject());
  extra->Clicked.Remove(this, &TutorialController::QuestButtonOnClicked);
  extra->Clicked.Add(this, &TutorialController::QuestButtonOnClicked);
  HighlightButton(*extra);
  Send("Quests_Tutorial_Completed_Quest_Highlighted");
}

// A quest done in the open window, skipped for crowns, can be claimed before any launch has lifted its row; left
// alone, its reward would be taken past the tutorial, which would then wait for another quest. The tutorial takes the
// claim up at the reward window's take button, as though it had lifted the row and seen it tapped.
void TutorialController::QuestRewardWindowOnShown(QuestView& view) {
  if (GameData::TutorialStage() != TutorialStage::QuestsInProgress) return;
  const Button* extra = view.AdditionalButton();
  if ((extra && IsFaked(extra->GetGameObject())) || IsFaked(_takeQuestRewardButton->GetGameObject())) return;
  ShowBlocker();
  QuestButtonOnClicked();
}

void TutorialController::QuestButtonOnClicked() {
  PlayBlocker("SlowAppearance", true);
  const auto phantoms = _phantomButtons;
  for (const auto& [key, pair] : phantoms) {
    GameObject* target = pair.first.Get();
    Button* button = target ? target->GetComponent<Button>() : nullptr;
    if (!button) continue;
    button->Clicked.Remove(this, &TutorialController::QuestButtonOnClicked);
    PutBack(*button);
  }
  FakeObjectPosition(_takeQuestRewardButton->GetGameObject());
  _takeQuestRewardButton->Clicked.Remove(this, &TutorialController::TakeQuestRewardButtonOnClick);
  _takeQuestRewardButton->Clicked.Add(this, &TutorialController::TakeQuestRewardButtonOnClick);
  HighlightButton(*_takeQuestRewardButton);
  Send("Quests_Tutorial_Get_Quest_Reward_Button_Highlighted");
}

void TutorialController::TakeQuestRewardButtonOnClick() {
  HideBlocker();
  _takeQuestRewardButton->Clicked.Remove(this, &TutorialController::TakeQuestRewardButtonOnClick);
  PutBack(*_takeQuestRewardButton);
  // The reward window reads the stage as it pays, so the stage moves on only in the next frame.
  Ref<TutorialController> self(this);
  CoroutinesHolder::NextFrame([self] {
    if (self) self->SetStage(TutorialStage::None);
  });
  GameData::SetIsQuestsTutorialComplete(true);
  _closeQuestsRewardWindowButton->Clicked.Remove(this, &TutorialController::CloseQuestsRewardWindowButtonOnClick);
  _closeQuestsRewardWindowButton->Clicked.Add(this, &TutorialController::CloseQuestsRewardWindowButtonOnClick);
  // Closed by its button or by the back key, the window ends this step alike.
  _questRewardWindow->Closed.Remove(this, &TutorialController::QuestRewardWindowOnClosed);
  _questRewardWindow->Closed.Add(this, &TutorialController::QuestRewardWindowOnClosed);
  _isRewardCloseWatched = true;
  _closeQuestsRewardWindowButtonAnimator->Play("TutorialFocus");
  if (!_isRewardWatched) RewardWindow::RewardReceived.Add(this, &TutorialController::QuestRewardWindowOnRewardReceived);
  _isRewardWatched = true;
  Send("Quests_Tutorial_Get_Quest_Reward_Button_Clicked");
}

void TutorialController::QuestRewardWindowOnRewardReceived(std::string_view windowType,
                                                           const std::vector<RewardInformation>& /*rewards*/) {
  if (windowType != "QuestRewardWindow") return;
  RewardWindow::RewardReceived.Remove(this, &TutorialController::QuestRewardWindowOnRewardReceived);
  _isRewardWatched = false;
  Send("Quests_Tutorial_Close_Button_Highlighted");
}

void TutorialController::CloseQuestsRewardWindowButtonOnClick() {
  // The close button's tap closes the window too, and a raise still reaches the handlers removed during it: the
  // step ends once.
  if (!_isRewardCloseWatched) return;
  _isRewardCloseWatched = false;
  _closeQuestsRewardWindowButton->Clicked.Remove(this, &TutorialController::CloseQuestsRewardWindowButtonOnClick);
  _questRewardWindow->Closed.Remove(this, &TutorialController::QuestRewardWindowOnClosed);
  _closeQuestsRewardWindowButtonAnimator->Play("Idle");
  Send("Quests_Tutorial_Close_Button_Clicked");
}

void TutorialController::QuestRewardWindowOnClosed(Window& /*window*/) { CloseQuestsRewardWindowButtonOnClick(); }

void TutorialController::ShowReviveHeart() {
  ShowBlocker();
  PlayBlocker("SlowAppearance", false);
  Ref<TutorialController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kHeartDelaySeconds, [self] {
    if (!self || !self->_useHeartButton) return;
    Button& heart = *self->_useHeartButton;
    self->FakeObjectPosition(heart.GetGameObject());
    self->HighlightButton(heart);
    heart.Clicked.Remove(self.Get(), &TutorialController::UseHeartButtonOnClick);
    heart.Clicked.Add(self.Get(), &TutorialController::UseHeartButtonOnClick);
  });
}

void TutorialController::UseHeartButtonOnClick() {
  HideBlocker();
  _useHeartButton->Clicked.Remove(this, &TutorialController::UseHeartButtonOnClick);
  PutBack(*_useHeartButton);
  Ref<TutorialController> self(this);
  CoroutinesHolder::NextFrame([self] {
    if (self) self->SetStage(TutorialStage::None);
  });
}

}  // namespace korvath
