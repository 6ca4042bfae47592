#pragma once
#include <string>

#include "platform/content/TextKey.h"
#include "platform/scene/Ref.h"
#include "ui/Window.h"

namespace korvath {

class BackButtonHandler;
class ButtonComponent;
class Label;
class LastMoments;
class TextLocalizator;

/// The window that shows the last grabbed frame with the round's points: after the princess is saved with her
/// title, and from the game-over screen with none. Its share button hands the frame to `SharingManager`; the game
/// keeps that button hidden.
class ShareLastMomentsWindow final : public Window {
 public:
  void Show() override;
  void Show(bool isNewHighscore, bool isRateTime);
  /// The same, showing `points` in place of the round's: the princess's rescue resets the round before it.
  void Show(bool isNewHighscore, bool isRateTime, int points);
  void Hide(bool immediately) override;
  void ShareButtonOnClick(ButtonComponent& button);

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void DeactivateShareButton();

  Ref<LastMoments> _lastMoments;
  Ref<TextLocalizator> _titleLabelLocalizator;
  TextKey _lkNewHighscore;
  TextKey _lkPrincessSaved;
  Ref<Label> _highscoreLabel;
  Ref<ButtonComponent> _shareButton;
  Ref<BackButtonHandler> _backButtonHandler;
};

}  // namespace korvath
