/*
 * Tells UTC by adding the boot clock's progress since a fixed anchor to the anchor's calendar
 * reading. `Open` settles the anchor from the file or takes a new one, and `UtcNow` takes one
 * itself if none is set.
 */
#include "platform/time/TrustedClock.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/support/Log.h"
#include "platform/time/ClockSource.h"

namespace korvath {
namespace {

struct Anchor {
  std::string bootId;
  int64_t utcTicks = 0;
  int64_t bootTicks = 0;
};

std::optional<Anchor> anchor;

Anchor TakeAnchor(int64_t notBefore) {
  const ClockSource& source = ClockSource::Current();
  return {source.BootId(), std::max(source.UtcTicks(), notBefore), source.BootTicks()};
}

// A file that is missing or lacks one of the three fields gives no anchor.
std::optional<Anchor> ReadAnchor(const std::string& path) {
  std::ifstream file(path);
  Anchor read;
  if (!(file >> read.bootId >> read.utcTicks >> read.bootTicks)) return std::nullopt;
  return read;
}

}  // namespace

void TrustedClock::Open(const std::string& folder) {
  const std::string path = folder + "/trusted-clock";
  std::optional<Anchor> stored = ReadAnchor(path);
  // Boot readings can be compared only within one boot, so the stored pair is reused only under
  // the same boot id.
  if (stored && stored->bootId == ClockSource::Current().BootId()) {
    anchor = stored;
    return;
  }
  anchor = TakeAnchor(stored ? stored->utcTicks : 0);
  std::ofstream file(path, std::ios::trunc);
  file << anchor->bootId << ' ' << anchor->utcTicks << ' ' << anchor->bootTicks << '\n';
  if (!file) Log::Error("Could not store the clock anchor in {}", path);
}

void TrustedClock::Reset() { anchor.reset(); }

DateTime TrustedClock::UtcNow() {
  if (!anchor) anchor = TakeAnchor(0);
  // With an anchor of UTC 1000 and boot 200, a boot reading of 250 gives 1050 before skipped
  // ticks.
  const int64_t elapsed = ClockSource::Current().BootTicks() - anchor->bootTicks;
  return DateTime(anchor->utcTicks + elapsed + ClockSource::SkippedTicks(), DateTimeKind::Utc);
}

}  // namespace korvath
