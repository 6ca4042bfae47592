/*
 * Reads the calendar and boot clocks from the system, or hands out whichever source is installed,
 * in 100-nanosecond ticks. Skipped time is a separate total that no reading here includes, so a
 * caller has to add `SkippedTicks` itself, and installing another source leaves that total
 * unchanged.
 */
#include "platform/time/ClockSource.h"

#include <cmath>
#include <ctime>
#include <fstream>

#include "platform/time/DateTime.h"

namespace korvath {
namespace {

class MachineClock final : public ClockSource {
 public:
  int64_t UtcTicks() const override {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return DateTime::kUnixEpochTicks + now.tv_sec * DateTime::kTicksPerSecond + now.tv_nsec / 100;
  }
  int64_t BootTicks() const override {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * DateTime::kTicksPerSecond + now.tv_nsec / 100;
  }
  std::string BootId() const override {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(file, id);
    // An unreadable file leaves `id` empty, and the fixed name then stays the same across reboots.
    return id.empty() ? "unknown-boot" : id;
  }
};

const MachineClock kMachine;
const ClockSource* installed = nullptr;
int64_t skipped = 0;

}  // namespace

const ClockSource& ClockSource::Current() { return installed ? *installed : kMachine; }
void ClockSource::Install(const ClockSource* source) { installed = source; }

void ClockSource::Skip(double seconds) {
  skipped += static_cast<int64_t>(std::llround(seconds * DateTime::kTicksPerSecond));
}
int64_t ClockSource::SkippedTicks() { return skipped; }
void ClockSource::ResetSkip() { skipped = 0; }

void ManualClock::Advance(double seconds) {
  // Rounded once, so both readings move by exactly the same count.
  const auto ticks = static_cast<int64_t>(std::llround(seconds * DateTime::kTicksPerSecond));
  _utc += ticks;
  _boot += ticks;
}

void ManualClock::Reboot(std::string bootId) {
  _bootId = std::move(bootId);
  // `_utc` is left alone: a restart does not turn the calendar back.
  _boot = 0;
}

}  // namespace korvath
