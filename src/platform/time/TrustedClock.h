#pragma once
#include <string>

#include "platform/time/DateTime.h"

namespace korvath {

/// A clock that setting the device's time does not move: the boot-time clock plus an anchor, a pair of calendar and
/// boot readings taken once.
///
/// The anchor is kept in a file of the data folder and reused for as long as the machine has not restarted. After a
/// restart a new anchor is taken from the calendar clock, but never earlier than the old one, so turning the
/// device's clock back and restarting cannot move this clock back past where it once stood. Without `Open` the
/// clock anchors at its first reading, for this process only.
class TrustedClock {
 public:
  /// Loads (or takes and stores) the anchor kept in `folder`.
  static void Open(const std::string& folder);
  /// Forgets the anchor: the next reading takes a new one (tests).
  static void Reset();

  static DateTime UtcNow();
  /// Local time by the device's current time-zone rules.
  static DateTime Now() { return UtcNow().ToLocalTime(); }
};

}  // namespace korvath
