#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/DesktopSettings.h"

namespace korvath {

class RewardedVideoPlaceholder;

/// The publisher's plug-in on the desktop.
///
/// It serves the publisher helper's class over the plug-in bridge and answers, between frames, with messages to
/// the channel helper's object. At start (the channel's first call, which the helper makes when it wakes) it
/// switches the channel's traces off (unless the settings ask for debug) and reports whether a video is ready; every
/// later readiness request is answered the same way. A rewarded video is the placeholder, which answers exactly once.
/// An interstitial is the placeholder too, shorter and paying nothing, unless another one is up already.
/// Exit answers "1" and leaves quitting to the game's own dialog. The banner, notices, analytics and sign-in are
/// only recorded (the bridge keeps every call); nothing leaves the machine.
class PublisherStandIn {
 public:
  static void Install(const DesktopSettings& settings);
  static void Uninstall();

  /// The placeholder on screen, or null.
  static std::shared_ptr<RewardedVideoPlaceholder> Video();
  /// Rewarded videos asked for, and how each ended ("2" watched, "1" skipped or none to show).
  static int VideosAsked();
  static const std::vector<std::string>& VideoAnswers();
  /// Interstitials asked for, and how many of them were put on the screen.
  static int InterstitialsAsked();
  static int InterstitialsShown();

 private:
  static std::string Serve(std::string_view method, const std::vector<std::string>& args);
  static void PlayVideo();
  static void ShowInterstitial();
};

}  // namespace korvath
