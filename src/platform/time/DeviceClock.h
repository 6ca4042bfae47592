#pragma once
#include "platform/time/DateTime.h"

namespace korvath {

/// The device's calendar clock, as the player can set it.
class DeviceClock {
 public:
  static DateTime UtcNow();
  /// Local time by the device's current time-zone rules.
  static DateTime Now() { return UtcNow().ToLocalTime(); }
};

}  // namespace korvath
