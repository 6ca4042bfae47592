/*
 * Adds the source's skipped ticks to its calendar reading and tags the sum as UTC.
 */
#include "platform/time/DeviceClock.h"

#include "platform/time/ClockSource.h"

namespace korvath {

DateTime DeviceClock::UtcNow() {
  return DateTime(ClockSource::Current().UtcTicks() + ClockSource::SkippedTicks(), DateTimeKind::Utc);
}

}  // namespace korvath
