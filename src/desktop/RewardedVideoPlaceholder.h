#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/plugins/ServiceScreen.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// What the desktop shows for a rewarded video: a short, plainly labelled placeholder on real time.
///
/// While it is up the game is held and gets no input (see `ServiceScreen`). It runs `kSeconds` of real time and
/// then reports the video watched; the back key skips it, without a reward. Either way it answers exactly once,
/// "2" for watched and "1" for skipped, and takes itself down. Touches are swallowed. What it draws is the
/// template `kTemplate`, labelled from the text table.
class RewardedVideoPlaceholder final : public ServiceScreen {
 public:
  static constexpr double kSeconds = 3;
  static constexpr std::string_view kTemplate = "desktop/rewarded_video";
  /// Gets the answer text once the placeholder is done.
  using Answer = std::function<void(const std::string& answer)>;

  explicit RewardedVideoPlaceholder(Answer answer) : _answer(std::move(answer)) {}

  /// Puts the placeholder's picture on the screen (once it is the shown view).
  void OpenView();

  void Advance(double realSeconds) override;
  void Receive(const InputEvent& event) override;

  /// Real seconds left, rounded up, for the countdown label.
  int SecondsLeft() const;
  bool Answered() const { return _answered; }

 private:
  void Finish(bool watched);
  void ShowCountdown();
  void CloseView();

  Answer _answer;
  double _remaining = kSeconds;
  bool _answered = false;
  Ref<GameObject> _view;
  int _shownSeconds = -1;
};

}  // namespace korvath
