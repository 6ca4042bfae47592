#pragma once
#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;
class ButtonComponent;
class FollowerButton;
class Label;
class PremiumPack;
class PremiumPackDescription;
class PremiumPackWindow;
class Window;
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
  /// Opens an offer pack's window; its closing brings the start menu back.
  void ShowPackWindow(PremiumPackWindow* window);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void TournamentsButtonOnClick(ButtonComponent& button);
  void OfferButtonOnClick(ButtonComponent& button);
  void PackWindowOnClosed(Window& window);
  void PremiumPackOnPackApplied(PremiumPack& pack);
  void UpdateTempOfferCountdown();
  /// The pack windows, in the order temporary offer, summer, winter, with the button that opens each.
  std::array<PremiumPackWindow*, 3> PackWindows() const;
  std::array<ButtonComponent*, 3> OfferButtons() const;
  static inline bool _isShown = false;
  Ref<QuestsButton> _questsButton;
  Ref<GameObject> _logo;
  Ref<Animator> _logoAnimator;
  Ref<ButtonComponent> _tournamentsButton;
  Ref<ButtonComponent> _tempOfferButton;
  Ref<Label> _tempOfferTimer;
  std::string _tempOfferTimerFormat = "{0:D2}:{1:D2}:{2:D2}";
  Ref<ButtonComponent> _summerOfferButton;
  Ref<ButtonComponent> _winterOfferButton;
  Ref<FollowerButton> _openFollowersWindowButton;
  RoutineHandle _hideHandle;
};

}  // namespace korvath
