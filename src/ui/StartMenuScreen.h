#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;
class ButtonComponent;
class TournamentsWindow;
class GameObject;
class QuestsButton;

/// The start menu over the play field between rounds: the logo and the menu's own buttons. Showing it enables
/// the go; hiding plays the logo out and switches the screen off 2 s later.
class StartMenuScreen final : public Component {
 public:
  static bool IsShown() { return _isShown; }

  void Show(bool isInitialTutorialOver);
  void Hide(bool immediate);
  /// Hides the logo alone while the helmet window covers the start screen.
  void TempHide();
  void ShowIntro();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void TournamentsButtonOnClick(ButtonComponent& button);
  static inline bool _isShown = false;
  Ref<QuestsButton> _questsButton;
  Ref<GameObject> _logo;
  Ref<Animator> _logoAnimator;
  Ref<ButtonComponent> _tournamentsButton;
  Ref<TournamentsWindow> _tournamentsWindow;
  RoutineHandle _hideHandle;
  // TODO(windows): the followers and offer-pack buttons and their windows' hand-back.
};

}  // namespace korvath
