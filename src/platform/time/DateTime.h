#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace korvath {

/// How a date is meant: on no particular clock, in UTC, or in the device's local time.
enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

/// A span of 100-nanosecond ticks, the unit of `DateTime`.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A calendar instant: a 64-bit count of 100 ns ticks since 0001-01-01 00:00:00, and a kind.
///
/// Two dates compare by their ticks alone, whatever their kinds. The zero date (tick 0) stands for "never" in
/// stored defaults. The range ends at 9999-12-31 23:59:59.9999999; arithmetic clamps to it rather than wrap, so a
/// far-off default plus an offset stays a valid date. Local conversions follow the device's current time-zone
/// rules (the `TZ` variable and the system's zone files).
class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  /// Ticks of 1970-01-01 00:00:00, where the machine's clocks count from.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  /// Ticks outside 0..kMaxTicks are clamped.
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : _ticks(ticks < 0           ? 0
               : ticks > kMaxTicks ? kMaxTicks
                                   : ticks),
        _kind(kind) {}
  /// A proleptic Gregorian date; out-of-range fields give the zero date.
  static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                           DateTimeKind kind = DateTimeKind::Unspecified);
  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

  constexpr int64_t TicksCount() const { return _ticks; }
  constexpr DateTimeKind Kind() const { return _kind; }

  DateTime AddTicks(int64_t ticks) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
  DateTime operator+(Ticks span) const { return AddTicks(span.count()); }
  DateTime operator-(Ticks span) const { return AddTicks(-span.count()); }
  /// The span between two dates by their ticks, whatever their kinds.
  Ticks operator-(const DateTime& other) const { return Ticks(_ticks - other._ticks); }
  static double TotalSeconds(Ticks span) { return static_cast<double>(span.count()) / kTicksPerSecond; }

  constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

  /// The same instant in UTC. An unspecified date is taken to be local, as the phone's runtime does.
  DateTime ToUniversalTime() const;
  /// The same instant in local time. An unspecified date is taken to be UTC.
  DateTime ToLocalTime() const;

  /// The binary date form: ticks in bits 0..61; an unspecified date as its ticks, a UTC date with bit 62 set, a
  /// local date as the ticks of the same instant in UTC with bit 63 set.
  int64_t ToBinary() const;
  /// Reads the binary date form; a local value is turned into local time with the current rules.
  static DateTime FromBinary(int64_t binary);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(_ticks / (3600 * kTicksPerSecond) % 24); }
  int Minute() const { return static_cast<int>(_ticks / (60 * kTicksPerSecond) % 60); }
  int Second() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

  /// "2026-12-29 01:02:03", with a trailing "Z" for UTC: for logs and the playtest.
  std::string ToString() const;

 private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace korvath
