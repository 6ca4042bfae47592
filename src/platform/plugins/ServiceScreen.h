#pragma once
#include <memory>

#include "platform/input/InputEvent.h"

namespace korvath {

/// A service's own full-screen view over the game, such as a video advert.
///
/// While one is shown the game is held, as a phone holds an app behind another activity:
/// - the frame loop runs no game callback and lets no game time pass, but calls `AdvanceShown` with the real
///   seconds of each frame and still draws;
/// - the input layer hands every touch and key event, the back key included, to `ReceiveShown` instead of the
///   game, and the game's touch is let go when the view opens.
/// One view at a time: showing another while one is up replaces nothing and returns false.
class ServiceScreen {
 public:
  virtual ~ServiceScreen() = default;

  /// Real time passes for the view.
  virtual void Advance(double realSeconds) = 0;
  /// A touch or key event that the game does not get.
  virtual void Receive(const InputEvent& event) = 0;

  static bool Show(std::shared_ptr<ServiceScreen> screen);
  /// Takes the view down (the view calls this itself when it is done); another view's call does nothing.
  static void Close(const ServiceScreen& screen);
  static bool IsShown();

  // For the frame loop and the input layer.
  static void AdvanceShown(double realSeconds);
  static void ReceiveShown(const InputEvent& event);
  /// Whether the input layer gives `event` to the shown view rather than to the game.
  static bool Diverts(const InputEvent& event);
};

}  // namespace korvath
