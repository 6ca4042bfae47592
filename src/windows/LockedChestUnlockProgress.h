#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/time/DateTime.h"

namespace korvath {

class CanvasImage;
class Label;

/// The countdown of a chest's unlock, in a slot and in the chest window: the fill, the time left and the crown
/// price of finishing now (one crown per started ten minutes), refreshed each frame until the end has passed.
class LockedChestUnlockProgress final : public Component {
 public:
  /// Raised once, when the end has passed; the countdown then stops.
  Event<> Finished;

  /// The crown price of finishing now, as of the last step.
  int Price() const { return _price; }
  /// Starts counting down to `finalTimestamp` (on the clock that resists changes of the device's time) of an
  /// unlock that takes `unlockTime` seconds in all: one step at once, then one a frame.
  void Activate(DateTime finalTimestamp, float unlockTime);

  /// The crown price of finishing an unlock with that many seconds left.
  static int PriceFor(double remainingSeconds);

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void Step();

  Ref<CanvasImage> _fillImage;
  std::string _format;  // {0} hours, {1} minutes, {2} seconds
  Ref<Label> _timeoutLabel;
  Ref<Label> _unlockPrice;
  int _price = 0;
  DateTime _finalTimestamp;
  float _unlockTime = 0;
};

}  // namespace korvath
