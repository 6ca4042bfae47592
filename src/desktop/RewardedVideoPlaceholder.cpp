/*
 * Counts real seconds down behind an optional picture and hands one answer to the caller. Advance
 * and Receive both end in Finish, the one when time runs out and the other on the Escape key, and
 * _answered keeps the later of the two from answering again. The countdown and the answer do not
 * depend on the picture being there.
 */
#include "desktop/RewardedVideoPlaceholder.h"

#include <cmath>

#include "core/texts/LocalizationText.h"
#include "platform/canvas/Label.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"

namespace korvath {

namespace {

Label* LabelAt(GameObject& view, std::string_view path) {
  Transform* found = view.GetTransform().Find(path);
  return found ? found->GetGameObject().GetComponent<Label>() : nullptr;
}

}  // namespace

void RewardedVideoPlaceholder::OpenView() {
  if (_view) return;
  GameObject* authored = Templates::Get(kTemplate);
  if (!authored) return;  // its faults are logged; the video still runs and answers
  GameObject& view = Instantiate(*authored);
  view.MarkPersistent();
  _view = &view;
  if (Label* title = LabelAt(view, "Frame/Title")) title->SetText(LocalizationText::GetText("DesktopVideoTitle"));
  ShowCountdown();
}

void RewardedVideoPlaceholder::Advance(double realSeconds) {
  if (_answered) return;
  _remaining -= realSeconds;
  if (_remaining <= 0) {
    Finish(true);
    return;
  }
  ShowCountdown();
}

void RewardedVideoPlaceholder::Receive(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::KeyDown && event.key == Key::Escape) Finish(false);
}

int RewardedVideoPlaceholder::SecondsLeft() const {
  return _remaining <= 0 ? 0 : static_cast<int>(std::ceil(_remaining));
}

void RewardedVideoPlaceholder::ShowCountdown() {
  GameObject* view = _view.Get();
  // _shownSeconds starts at -1, which SecondsLeft never returns, so the first call with a view
  // writes the text. Later calls write only when the rounded second changes: 2.9 and 2.1 both show
  // 3.
  if (!view || SecondsLeft() == _shownSeconds) return;
  _shownSeconds = SecondsLeft();
  if (Label* countdown = LabelAt(*view, "Frame/Countdown")) {
    countdown->SetText(TextFormat::Format(LocalizationText::GetText(_kind.countdownKey), {_shownSeconds}));
  }
}

void RewardedVideoPlaceholder::CloseView() {
  if (GameObject* view = _view.Get()) Destroy(view);
  _view.Reset();
}

void RewardedVideoPlaceholder::Finish(bool watched) {
  if (_answered) return;
  // Set before the closing steps, so that a call back into Finish from one of them returns at
  // once.
  _answered = true;
  CloseView();
  Answer answer = _answer;  // closing may drop the last owner of this view
  ServiceScreen::Close(*this);
  answer(watched ? "2" : "1");
}

}  // namespace korvath
