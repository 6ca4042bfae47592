#include "desktop/RewardedVideoPlaceholder.h"

#include <cmath>

namespace korvath {

// TODO(canvas): draw the placeholder over the whole screen, a dark panel with the labels "DesktopVideoTitle" and
// "DesktopVideoCountdown" (SecondsLeft() as {0}), once the canvas's components are on main.

void RewardedVideoPlaceholder::Advance(double realSeconds) {
  if (_answered) return;
  _remaining -= realSeconds;
  if (_remaining <= 0) Finish(true);
}

void RewardedVideoPlaceholder::Receive(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::KeyDown && event.key == Key::Escape) Finish(false);
}

int RewardedVideoPlaceholder::SecondsLeft() const {
  return _remaining <= 0 ? 0 : static_cast<int>(std::ceil(_remaining));
}

void RewardedVideoPlaceholder::Finish(bool watched) {
  if (_answered) return;
  _answered = true;
  Answer answer = _answer;  // closing may drop the last owner of this view
  ServiceScreen::Close(*this);
  answer(watched ? "2" : "1");
}

}  // namespace korvath
