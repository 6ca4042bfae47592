/*
 * Checks that the device clock follows the system's time while the trusted clock follows the time
 * that has passed, and that a stored anchor carries the trusted clock over a new process and a
 * reboot. Both read the one installed ManualClock, so the fixture installs it and clears the skip
 * and the trusted state before each test, and undoes all of it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/time/ClockSource.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TrustedClock.h"

namespace korvath {
namespace {

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClockSource::Install(&_clock);
    ClockSource::ResetSkip();
    TrustedClock::Reset();
    // The process id keeps this folder apart from that of another run at the same time.
    _folder = std::filesystem::temp_directory_path() / ("korvath-clock-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_folder);
  }
  void TearDown() override {
    ClockSource::Install(nullptr);
    ClockSource::ResetSkip();
    TrustedClock::Reset();
    std::filesystem::remove_all(_folder);
  }

  // Must stay above _clock: members are initialised in the order of their declaration, and _clock
  // starts from this value.
  const DateTime _start = DateTime::FromDate(2026, 3, 1, 10, 0, 0, DateTimeKind::Utc);
  ManualClock _clock{_start.TicksCount()};
  std::filesystem::path _folder;
};

TEST_F(ClockTest, MovingTheDeviceClockMovesOnlyTheDeviceClock) {
  EXPECT_EQ(DeviceClock::UtcNow(), _start);
  EXPECT_EQ(TrustedClock::UtcNow(), _start);
  _clock.Advance(60);
  // Sets the device's time three days back, yet the trusted clock must still show the 60 seconds
  // that passed.
  _clock.SetUtcTicks(_start.AddDays(-3).TicksCount());
  EXPECT_EQ(DeviceClock::UtcNow(), _start.AddDays(-3));
  EXPECT_EQ(TrustedClock::UtcNow(), _start.AddSeconds(60));
  EXPECT_EQ(TrustedClock::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(TrustedClock::Now().Kind(), DateTimeKind::Local);
}

TEST_F(ClockTest, SkipMovesEveryClockOn) {
  ClockSource::Skip(3600);
  EXPECT_EQ(DeviceClock::UtcNow(), _start.AddHours(1));
  EXPECT_EQ(TrustedClock::UtcNow(), _start.AddHours(1));
}

TEST_F(ClockTest, AnchorSurvivesAProcessButNotAReboot) {
  TrustedClock::Open(_folder.string());
  _clock.Advance(100);
  _clock.SetUtcTicks(_start.AddDays(5).TicksCount());  // cheated forward
  TrustedClock::Reset();                               // a new process, same boot
  TrustedClock::Open(_folder.string());
  EXPECT_EQ(TrustedClock::UtcNow(), _start.AddSeconds(100));

  _clock.SetUtcTicks(_start.AddDays(-5).TicksCount());  // turned back, then restarted
  // After a reboot the device reads five days too early, so the anchor's time, _start, is the
  // earliest the trusted clock may show.
  _clock.Reboot("second-boot");
  TrustedClock::Reset();
  TrustedClock::Open(_folder.string());
  EXPECT_EQ(TrustedClock::UtcNow(), _start) << "a reboot never sets the trusted clock before its old anchor";
}

}  // namespace
}  // namespace korvath
