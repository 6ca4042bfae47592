/*
 * Turns tick counts into calendar dates and back, shifts them, converts between UTC and local
 * time, and packs them into 64 bits. Ticks count from 1 January of year 1 while the calendar
 * arithmetic counts days from 1970, so `kUnixEpochDays` is added or taken away at each crossing. A
 * kind travels with the ticks, and the conversions go by it.
 */
#include "platform/time/DateTime.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace korvath {
namespace {

constexpr int64_t kUnixEpochDays = DateTime::kUnixEpochTicks / DateTime::kTicksPerDay;  // 719162

// Days since 1970-01-01 of a proleptic Gregorian date, and back (after H. Hinnant's civil calendar algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day comes last and January and February belong to the
  // year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of that year, from 0: 1 March gives 0, 29 February gives (153 * 11 + 2) / 5 + 28 = 365.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int64_t year;
  unsigned month, day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// The local zone's offset from UTC, in ticks, at a UTC instant.
int64_t LocalOffsetAt(int64_t utcTicks) {
  const auto seconds = static_cast<time_t>((utcTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
}

// Tick 0 becomes day -719162, which comes out as 1 January of year 1.
Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / DateTime::kTicksPerDay - kUnixEpochDays); }

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59)
    return DateTime();
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
  if (CivilFromDays(days - kUnixEpochDays).month != static_cast<unsigned>(month)) return DateTime();  // 31 April
  return DateTime(days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond, kind);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Clamp instead of overflowing: only the sum of two in-range values is formed unchecked.
  if (ticks > kMaxTicks) return DateTime(kMaxTicks, _kind);
  if (ticks < -kMaxTicks) return DateTime(0, _kind);
  return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
  const double ticks = std::round(seconds * kTicksPerSecond);
  // NaN fails both comparisons below and would reach the integer cast, which is undefined for it;
  // infinities are caught by the clamps.
  if (std::isnan(ticks)) return *this;
  if (ticks >= static_cast<double>(kMaxTicks)) return DateTime(kMaxTicks, _kind);
  if (ticks <= -static_cast<double>(kMaxTicks)) return DateTime(0, _kind);
  return AddTicks(static_cast<int64_t>(ticks));
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // A local wall time may fall in a changeover; the second guess settles on the offset in force at the result.
  int64_t utc = _ticks - LocalOffsetAt(_ticks);
  // Where +1 turns to +2 at 01:00 UTC, wall time 01:30 first takes +2 and gives 23:30; +1 holds
  // there, so this pass gives 00:30.
  utc = _ticks - LocalOffsetAt(utc);
  return DateTime(utc, DateTimeKind::Utc);
}

// An unspecified kind is read as UTC here, yet as local time in `ToUniversalTime`.
DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return DateTime(_ticks + LocalOffsetAt(_ticks), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
  switch (_kind) {
    case DateTimeKind::Utc: return _ticks | (int64_t{1} << 62);
    case DateTimeKind::Local:
      // Local times are stored as UTC ticks, so the instant survives a change of zone between
      // writing and reading.
      return static_cast<int64_t>(static_cast<uint64_t>(ToUniversalTime()._ticks) | (uint64_t{1} << 63));
    case DateTimeKind::Unspecified: break;
  }
  return _ticks;
}

DateTime DateTime::FromBinary(int64_t binary) {
  const auto bits = static_cast<uint64_t>(binary);
  // Ticks through year 9999 stay below 2^62, which leaves the top two bits for the kind. Bit 63 is
  // tested first, so it wins if both are set.
  const auto ticks = static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1));
  if (bits & (uint64_t{1} << 63)) return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
  if (bits & (uint64_t{1} << 62)) return DateTime(ticks, DateTimeKind::Utc);
  return DateTime(ticks);
}

int DateTime::Year() const { return static_cast<int>(CivilOf(_ticks).year); }
int DateTime::Month() const { return static_cast<int>(CivilOf(_ticks).month); }
int DateTime::Day() const { return static_cast<int>(CivilOf(_ticks).day); }

std::string DateTime::ToString() const {
  const Civil date = CivilOf(_ticks);
  // Only UTC is marked; local and unspecified times print alike.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}{}", date.year, date.month, date.day, Hour(), Minute(),
                     Second(), _kind == DateTimeKind::Utc ? "Z" : "");
}

}  // namespace korvath
