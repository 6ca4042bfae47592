#include "windows/ChestWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "windows/LockedChestUnlockProgress.h"

namespace korvath {
namespace {

// Finishing now costs a crown for each ten minutes begun.
TEST(LockedChestUnlockProgressTest, PriceIsOneCrownPerTenMinutesBegun) {
  const struct {
    double remaining;
    int crowns;
  } cases[] = {{0.5, 1}, {600, 1}, {601, 2}, {1200, 2}, {1200.5, 3}, {3600, 6}};
  for (const auto& c : cases) EXPECT_EQ(LockedChestUnlockProgress::PriceFor(c.remaining), c.crowns) << c.remaining;
}

// An hour or more reads in hours and minutes, less in minutes and seconds.
TEST(ChestWindowTest, DurationSwitchesToHoursAtAnHour) {
  const std::string hour = ChestWindow::DurationText(3600);
  const std::string under = ChestWindow::DurationText(3599);
  EXPECT_EQ(hour.substr(0, 2), "1 ");
  EXPECT_NE(hour.find(" 0 "), std::string::npos) << hour;
  EXPECT_EQ(under.substr(0, 3), "59 ");
  EXPECT_NE(under.find(" 59 "), std::string::npos) << under;
  EXPECT_NE(hour.substr(2, 2), under.substr(3, 2)) << "hours and minutes carry different units";
}

}  // namespace
}  // namespace korvath
