/*
 * Checks the tick arithmetic of DateTime, its binary form and the conversion between local time
 * and UTC. Ticks count 100 ns steps from the start of year 1, and comparisons look at the ticks
 * alone, not at the kind. Conversions depend on the time zone of the process, so the tests that
 * convert hold a ZoneScope for as long as they run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/time/DateTime.h"

namespace korvath {
namespace {

// Sets the process's time zone for one test and puts the old one back.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) _old = old;
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again, since a changed variable alone may not reach later
    // conversions.
    tzset();
  }
  ~ZoneScope() {
    if (_old)
      setenv("TZ", _old->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  // Empty when TZ wasn't set, which differs from TZ set to an empty string, so the destructor
  // knows to unset it.
  std::optional<std::string> _old;
};

TEST(DateTimeTest, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime::FromDate(1, 1, 1).TicksCount(), 0);
  EXPECT_EQ(DateTime::FromDate(1970, 1, 1).TicksCount(), DateTime::kUnixEpochTicks);
  const DateTime date = DateTime::FromDate(2024, 2, 29, 13, 45, 6, DateTimeKind::Utc);
  EXPECT_EQ(date.Year(), 2024);
  EXPECT_EQ(date.Month(), 2);
  EXPECT_EQ(date.Day(), 29);
  EXPECT_EQ(date.ToString(), "2024-02-29 13:45:06Z");
  EXPECT_EQ(DateTime::FromDate(2023, 2, 29), DateTime());  // no such day
  // A second has 10,000,000 ticks, so the last whole second begins 9,999,999 ticks below the
  // maximum.
  EXPECT_EQ(DateTime::FromDate(9999, 12, 31, 23, 59, 59).TicksCount(), DateTime::kMaxTicks - 9'999'999);
}

TEST(DateTimeTest, ComparesByTicksAloneAndClampsArithmetic) {
  const DateTime utc(5'000, DateTimeKind::Utc);
  EXPECT_EQ(utc, DateTime(5'000, DateTimeKind::Local));
  EXPECT_LT(DateTime(4'999), utc);
  EXPECT_EQ((utc.AddSeconds(1.5) - utc).count(), 15'000'000);
  EXPECT_EQ(utc.AddSeconds(1).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime().AddHours(-1), DateTime());
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  // Results below tick 0 stop at 0 instead of turning into a negative count.
  EXPECT_EQ(DateTime(10).AddTicks(INT64_MIN), DateTime());
}

TEST(DateTimeTest, BinaryFormKeepsKindAndStoresLocalAsUtc) {
  ZoneScope zone("UTC-3");  // POSIX sign: three hours east of UTC
  const DateTime unspecified = DateTime::FromDate(2020, 6, 1, 12);
  EXPECT_EQ(unspecified.ToBinary(), unspecified.TicksCount());

  const DateTime utc = DateTime::FromDate(2020, 6, 1, 12, 0, 0, DateTimeKind::Utc);
  // Bit 62 marks UTC and bit 63 local time; an unspecified kind sets neither, so its binary form
  // equals its ticks.
  EXPECT_EQ(utc.ToBinary(), utc.TicksCount() | (int64_t{1} << 62));
  EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()).Kind(), DateTimeKind::Utc);

  const DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Hour(), 15);
  // Local 15:00 is stored with the ticks of 12:00 UTC, and reading it converts back to the local
  // zone. The bit is set in unsigned arithmetic because 2^63 is above the largest int64_t.
  EXPECT_EQ(local.ToBinary(), static_cast<int64_t>(static_cast<uint64_t>(utc.TicksCount()) | (uint64_t{1} << 63)));
  const DateTime back = DateTime::FromBinary(local.ToBinary());
  EXPECT_EQ(back.Kind(), DateTimeKind::Local);
  EXPECT_EQ(back, local);
  EXPECT_EQ(back.ToUniversalTime(), utc);
}

TEST(DateTimeTest, LocalTimeFollowsTheZoneRulesOfTheInstant) {
  // One hour east of UTC in winter and two from the last Sunday of March to the last Sunday of
  // October. The date being converted decides, so noon UTC is 13:00 in January and 14:00 in July.
  ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(DateTime::FromDate(2021, 1, 10, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 13);
  EXPECT_EQ(DateTime::FromDate(2021, 7, 10, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 14);
  EXPECT_EQ(DateTime::FromDate(2021, 7, 10, 14, 0, 0, DateTimeKind::Local).ToUniversalTime().Hour(), 12);
}

}  // namespace
}  // namespace korvath
