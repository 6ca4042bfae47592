#include <gtest/gtest.h>

#include "ui/UIController.h"

namespace korvath {
namespace {

// The helmet strip centres a helmet in its viewport and never slides past either end of the strip.
TEST(ArmorStripTest, CentringKeepsTheStripWithinTheViewport) {
  struct Case {
    int index;
    float viewport, strip, expected;
  };
  const Case cases[] = {
      {0, 600, 1500, 0},     // 200 would leave a gap at the left end
      {3, 600, 1500, -250},  // centred
      {9, 600, 1500, -900},  // -1150 would leave a gap at the right end
      {-1, 600, 1500, 0},    // an unknown helmet rests at the left end
      {5, 1200, 800, 0},     // a strip narrower than the viewport stays put
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(UIController::ArmorStripOffset(c.index, c.viewport, c.strip), c.expected) << c.index;
}

}  // namespace
}  // namespace korvath
