/*
 * Builds one row per quest slot and runs the window's showing, hiding and clicks. Initialize needs
 * the manager's slots, since their number fixes the number of rows. Show stores the mode, which
 * ApplyMode passes on to the rows and the back key. An animated Hide leaves the object active
 * until a timer switches it off, so Show has to stop that timer. A click on a row with a complete
 * quest opens the reward window, whose callback returns to the same row to finish the quest.
 */
#include "windows/quests/QuestsWindow.h"

#include <string>

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataQuests.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsManager.h"
#include "progression/tutorial/TutorialController.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"
#include "windows/quests/QuestRewardWindow.h"
#include "windows/quests/QuestView.h"

namespace korvath {

KORVATH_COMPONENT(QuestsWindow);

namespace {
constexpr float kDeactivateSeconds = 2.0f;
}

void QuestsWindow::Describe(Fields& fields) {
  fields("_container", _container);
  fields("_containerAnimator", _containerAnimator);
  fields("_buttonTemplate", _buttonTemplate);
  fields("_closeButton", _closeButton);
  fields("_clickBlocker", _clickBlocker);
  fields("_rewardWindow", _rewardWindow);
  fields("_tutorialController", _tutorialController).Optional();
  fields("_backButtonHandler", _backButtonHandler);
}

void QuestsWindow::Awake() {
  // The closure holds a Ref and checks it when called, so a back key that comes after the window
  // is gone does nothing.
  Ref<QuestsWindow> self(this);
  _backButtonHandler->SetCloseMethod([self] {
    if (self) self->Close();
  });
}

void QuestsWindow::OnEnable() {
  _closeButton->Click.Add(this, &QuestsWindow::CloseButtonOnClick);
  ApplyMode();
}

void QuestsWindow::ApplyMode() {
  for (const Ref<QuestView>& view : _views)
    if (view) view->SetIsInteractable(_isInteractive);
  _backButtonHandler->SetIsBlocked(!_isInteractive);
}

void QuestsWindow::OnDisable() { _closeButton->Click.Remove(this, &QuestsWindow::CloseButtonOnClick); }

void QuestsWindow::Initialize() {
  // Rows are built once; a later call finds them and returns. A call made while there are no slots
  // builds nothing and leaves the next one free to try again.
  if (!_views.empty()) return;
  const int count = static_cast<int>(QuestsManager::QuestsModels().size());
  for (int i = 0; i < count; ++i) {
    QuestView& view = Instantiate(*_buttonTemplate);
    view.GetTransform().SetParent(&_container->GetTransform(), false);
    view.GetGameObject().SetName(view.GetGameObject().Name() + std::to_string(i));
    // The index is set before the row is activated and initialized, so the row already knows its
    // slot in both steps.
    view.SetIndex(i);
    view.GetGameObject().SetActive(true);
    view.Initialize();
    view.Click.Add(this, &QuestsWindow::ViewOnClick);
    _views.emplace_back(view);
  }
}

void QuestsWindow::Show(bool isInteractive) {
  if (!QuestsManager::IsInitialized().Value()) QuestsManager::Instance().Initialize();
  // Stored before SetActive, because OnEnable reads the mode through ApplyMode.
  _isInteractive = isInteractive;
  GetGameObject().SetActive(true);
  ApplyMode();  // also when it was still enabled, hiding
  _clickBlocker->SetActive(isInteractive);
  // A timer left from Hide(false) would otherwise switch the reopened window off within two
  // seconds.
  CoroutinesHolder::Stop(_hideWindowTimerHandle);
  _containerAnimator->Play("Appearance", true);
  _backButtonHandler->Register();
  if (isInteractive)
    _closeButton->Show();
  else
    _closeButton->Hide(true);
  _isShown = true;
  GameData::Quests::SetHasUnreviewedQuests(false);
  if (_tutorialController) _tutorialController->LaunchTutorial();
  _wasDisplayed = true;
}

void QuestsWindow::Hide(bool immediate) {
  _clickBlocker->SetActive(false);
  _backButtonHandler->Unregister();
  if (immediate) {
    CoroutinesHolder::Stop(_hideWindowTimerHandle);
    GetGameObject().SetActive(false);
  } else if (GetGameObject().ActiveSelf()) {
    _containerAnimator->Play("Disappearance", true);
    Ref<GameObject> window(&GetGameObject());
    CoroutinesHolder::AfterSeconds(_hideWindowTimerHandle, kDeactivateSeconds, [window] {
      if (window) window->SetActive(false);
    });
  }
  _closeButton->Hide(immediate);
  _isShown = false;
}

void QuestsWindow::Close() {
  Hide(false);
  Closed.Invoke();
}

void QuestsWindow::CloseButtonOnClick(ButtonComponent& /*button*/) { Close(); }

void QuestsWindow::ViewOnClick(ButtonComponent& button) {
  QuestView* view = nullptr;
  // The event passes only the button, so its row is found by comparing addresses.
  for (const Ref<QuestView>& candidate : _views)
    if (candidate.Get() == &button) view = candidate.Get();
  if (!view) {
    Log::Error("Unable to find view, request ignored!");
    return;
  }
  QuestModel* model = view->Model();
  // An empty slot or a quest still running has no reward to open.
  if (!model || !model->IsComplete()) return;
  Ref<QuestView> row(view);
  _rewardWindow->Show([row] {
    if (row) row->FinishQuest();
  });
  if (_tutorialController) _tutorialController->QuestRewardWindowOnShown(*view);
}

std::vector<QuestModel*> QuestsWindow::ViewModels() const {
  std::vector<QuestModel*> models;
  for (const Ref<QuestView>& view : _views)
    if (view && view->Model()) models.push_back(view->Model());
  return models;
}

QuestView* QuestsWindow::GetViewByModel(const QuestModel* model) const {
  // The check on model matters: empty rows return null from Model(), so a null argument would
  // otherwise match the first of them.
  for (const Ref<QuestView>& view : _views)
    if (view && model && view->Model() == model) return view.Get();
  return nullptr;
}

}  // namespace korvath
