#pragma once
#include <cstdint>
#include <string>

namespace korvath {

/// The machine's readings that the device and trusted clocks stand on: the calendar clock, which the user can set,
/// and the boot-time clock, which only runs forward. Tests and the playtest install a `ManualClock` in its place.
class ClockSource {
 public:
  virtual ~ClockSource() = default;

  /// The calendar clock, in UTC ticks since year 1.
  virtual int64_t UtcTicks() const = 0;
  /// Ticks since this boot, steady, counting sleep.
  virtual int64_t BootTicks() const = 0;
  /// Names this boot; a reboot gives a new name and restarts `BootTicks`.
  virtual std::string BootId() const = 0;

  /// The installed source, or the machine's own.
  static const ClockSource& Current();
  /// Installs `source` (null: the machine again). The caller keeps it alive while it is installed.
  static void Install(const ClockSource* source);

  /// Moves every clock on by `seconds` at once (the playtest's `skip`), whatever the source.
  static void Skip(double seconds);
  /// The total skipped so far, in ticks.
  static int64_t SkippedTicks();
  static void ResetSkip();
};

/// A source that stands still until told otherwise.
class ManualClock final : public ClockSource {
 public:
  explicit ManualClock(int64_t utcTicks, std::string bootId = "manual-boot") : _utc(utcTicks), _bootId(bootId) {}

  int64_t UtcTicks() const override { return _utc; }
  int64_t BootTicks() const override { return _boot; }
  std::string BootId() const override { return _bootId; }

  /// Real time passes: both readings move on.
  void Advance(double seconds);
  /// The user sets the device's clock: only the calendar reading moves.
  void SetUtcTicks(int64_t utcTicks) { _utc = utcTicks; }
  /// The device restarts: a new boot name and a boot clock from zero.
  void Reboot(std::string bootId);

 private:
  int64_t _utc;
  int64_t _boot = 0;
  std::string _bootId;
};

}  // namespace korvath
