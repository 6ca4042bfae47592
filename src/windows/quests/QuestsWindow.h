#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;
class BackButtonHandler;
class ButtonComponent;
class GameObject;
class QuestModel;
class QuestRewardWindow;
class QuestView;
class TutorialController;

/// The daily quests: one row per slot. Shown interactive from the start screen, where a completed row opens its
/// reward; or read-only after a round that advanced a quest, without close button, with inert rows and the back
/// key held.
class QuestsWindow final : public Component {
 public:
  /// The player closed it (close button or back key).
  Event<> Closed;

  /// Builds the rows, once the quests manager has its slots.
  void Initialize();
  void Show(bool isInteractive);
  void Hide(bool immediate);

  bool IsShown() const { return _isShown; }
  static bool WasDisplayed() { return _wasDisplayed; }
  static void SetWasDisplayed(bool value) { _wasDisplayed = value; }
  /// The rows' quests, in row order; empty rows are skipped.
  std::vector<QuestModel*> ViewModels() const;
  QuestView* GetViewByModel(const QuestModel* model) const;

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ApplyMode();
  void CloseButtonOnClick(ButtonComponent& button);
  void ViewOnClick(ButtonComponent& button);
  void Close();

  static inline bool _wasDisplayed = false;
  Ref<GameObject> _container;
  Ref<Animator> _containerAnimator;
  Ref<QuestView> _buttonTemplate;
  Ref<ButtonComponent> _closeButton;
  Ref<GameObject> _clickBlocker;
  Ref<QuestRewardWindow> _rewardWindow;
  Ref<TutorialController> _tutorialController;
  Ref<BackButtonHandler> _backButtonHandler;
  RoutineHandle _hideWindowTimerHandle;
  std::vector<Ref<QuestView>> _views;
  bool _isInteractive = true;
  bool _isShown = false;
};

}  // namespace korvath
