#pragma once
#include <functional>
#include <string>

#include "platform/plugins/ServiceScreen.h"

namespace korvath {

/// What the desktop shows for a rewarded video: a short, plainly labelled placeholder on real time.
///
/// While it is up the game is held and gets no input (see `ServiceScreen`). It runs `kSeconds` of real time and
/// then reports the video watched; the back key skips it, without a reward. Either way it answers exactly once,
/// "2" for watched and "1" for skipped, and takes itself down. Touches are swallowed.
class RewardedVideoPlaceholder final : public ServiceScreen {
 public:
  static constexpr double kSeconds = 3;
  /// Gets the answer text once the placeholder is done.
  using Answer = std::function<void(const std::string& answer)>;

  explicit RewardedVideoPlaceholder(Answer answer) : _answer(std::move(answer)) {}

  void Advance(double realSeconds) override;
  void Receive(const InputEvent& event) override;

  /// Real seconds left, rounded up, for the countdown label.
  int SecondsLeft() const;
  bool Answered() const { return _answered; }

 private:
  void Finish(bool watched);

  Answer _answer;
  double _remaining = kSeconds;
  bool _answered = false;
};

}  // namespace korvath
