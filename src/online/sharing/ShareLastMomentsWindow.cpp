/*
 * Opens the window through layered `Show` overloads: a wider one calls the narrower first and then
 * overwrites what it set, so the outer call's title and points win. The pictures and their pace
 * are read from `FramesRecorder` at each opening, so the window shows the latest capture. Opening
 * hides the currency panel and `Hide` brings it back, so the two must stay paired.
 */
#include "online/sharing/ShareLastMomentsWindow.h"

#include "core/texts/TextLocalizator.h"
#include "online/sharing/FramesRecorder.h"
#include "online/sharing/SharingManager.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "round/GameController.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"
#include "ui/LastMoments.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(ShareLastMomentsWindow);

void ShareLastMomentsWindow::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("_lastMoments", _lastMoments);
  fields("_titleLabelLocalizator", _titleLabelLocalizator);
  fields("_lkNewHighscore", _lkNewHighscore);
  fields("_lkPrincessSaved", _lkPrincessSaved);
  fields("_highscoreLabel", _highscoreLabel);
  fields("_shareButton", _shareButton);
  fields("_backButtonHandler", _backButtonHandler);
}

void ShareLastMomentsWindow::Awake() {
  Window::Awake();
  // `Initialize` comes before the first `Show` on the same object. With no frame grabbed yet the
  // list stays empty, and `Show` still gets it.
  _lastMoments->Initialize();
  FramesRecorder& recorder = FramesRecorder::Instance();
  std::vector<std::shared_ptr<RenderTexture>> last;
  if (std::shared_ptr<RenderTexture> frame = recorder.LastFrame()) last.push_back(std::move(frame));
  _lastMoments->Show(std::move(last), recorder.FrameTime());
  const ObjectId self = Id();
  _backButtonHandler->SetCloseMethod([this, self] {
    // The handler may keep this closure longer than the window lives, so the id is checked before
    // `this` is used.
    if (Object::IsLive(self)) Hide(false);
  });
  DeactivateShareButton();
}

void ShareLastMomentsWindow::OnEnable() {
  if (_shareButton) _shareButton->Click.Add(this, &ShareLastMomentsWindow::ShareButtonOnClick);
}

void ShareLastMomentsWindow::OnDisable() {
  if (_shareButton) _shareButton->Click.Remove(this, &ShareLastMomentsWindow::ShareButtonOnClick);
}

void ShareLastMomentsWindow::DeactivateShareButton() {
  if (_shareButton) _shareButton->GetGameObject().SetActive(false);
}

// The title is hidden here because this overload has no text for it; the overload with flags sets
// the text and shows it again.
void ShareLastMomentsWindow::Show() {
  Window::Show();
  if (UIController* director = UIController::Instance()) director->HideAllCurrencyPanel();
  _titleLabelLocalizator->GetGameObject().SetActive(false);
  _highscoreLabel->SetText(std::to_string(static_cast<int32_t>(GameController::Points)));
  DeactivateShareButton();
  const FramesRecorder& recorder = FramesRecorder::Instance();
  _lastMoments->Show(recorder.Frames(), recorder.FrameTime());
}

void ShareLastMomentsWindow::Show(bool isNewHighscore, bool /*isRateTime*/) {
  Show();
  _titleLabelLocalizator->SetLocalizationKey(isNewHighscore ? _lkNewHighscore.key : _lkPrincessSaved.key);
  _titleLabelLocalizator->GetGameObject().SetActive(true);
  DeactivateShareButton();
}

void ShareLastMomentsWindow::Show(bool isNewHighscore, bool isRateTime, int points) {
  Show(isNewHighscore, isRateTime);
  // Must follow the call above, which writes the round's own points: after a reset to 0, passing
  // 1200 leaves "1200" on the label.
  _highscoreLabel->SetText(std::to_string(points));
}

void ShareLastMomentsWindow::Hide(bool immediately) {
  Window::Hide(immediately);
  if (UIController* director = UIController::Instance()) director->ShowCurrencyPanel();
  _lastMoments->Hide();
}

void ShareLastMomentsWindow::ShareButtonOnClick(ButtonComponent& /*button*/) {
  SharingManager::Instance().ShareScreenshot(FramesRecorder::Instance().LastFrame());
}

}  // namespace korvath
