#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/plugins/ServiceScreen.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// What the desktop shows for an advert: a short, plainly labelled placeholder on real time, for a rewarded video
/// or for an interstitial.
///
/// While it is up the game is held and gets no input (see `ServiceScreen`). It runs its seconds of real time and
/// then reports the advert watched; the back key skips it (a video then pays no reward). Either way it answers
/// exactly once, "2" for watched and "1" for skipped, and takes itself down. Touches are swallowed. What it draws
/// is the template `kTemplate`, labelled from the text table.
class RewardedVideoPlaceholder final : public ServiceScreen {
 public:
  /// How long one kind of advert runs, and the text key of its countdown (with the seconds left as {0}).
  struct Kind {
    double seconds;
    std::string_view countdownKey;
  };
  static constexpr Kind kRewardedVideo{3, "DesktopVideoCountdown"};
  static constexpr Kind kInterstitial{2, "DesktopInterstitialCountdown"};
  static constexpr double kSeconds = kRewardedVideo.seconds;
  static constexpr std::string_view kTemplate = "desktop/rewarded_video";
  /// Gets the answer text once the placeholder is done.
  using Answer = std::function<void(const std::string& answer)>;

  explicit RewardedVideoPlaceholder(Answer answer, Kind kind = kRewardedVideo)
      : _answer(std::move(answer)), _kind(kind), _remaining(kind.seconds) {}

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
  Kind _kind;
  double _remaining;
  bool _answered = false;
  Ref<GameObject> _view;
  int _shownSeconds = -1;
};

}  // namespace korvath
