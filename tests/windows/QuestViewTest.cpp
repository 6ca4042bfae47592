#include "windows/quests/QuestView.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// Skipping costs a crown for each started tenth of the quest still to do.
TEST(QuestViewTest, SkipPriceIsOneCrownPerTenthLeft) {
  const struct {
    int required, counter, crowns;
  } cases[] = {{10, 0, 10}, {10, 7, 3}, {10, 9, 1}, {3, 1, 7}, {3, 0, 10}, {300, 299, 1}, {20, 10, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(QuestView::SkipPrice(c.required, c.counter), c.crowns) << c.counter << " of " << c.required;
}

// A quest at once for an empty slot costs a crown for each started 20 minutes of waiting.
TEST(QuestViewTest, RenewPriceIsOneCrownPerTwentyMinutesBegun) {
  const struct {
    double seconds;
    int crowns;
  } cases[] = {{59 * 60 + 30, 3}, {3600, 3}, {3601, 4}, {30, 1}, {3 * 3600, 9}};
  for (const auto& c : cases) EXPECT_EQ(QuestView::RenewPrice(c.seconds), c.crowns) << c.seconds;
}

// The count climbs with the bar, and once the bar has arrived it is the quest's own: 53 of 100 never reads 52,
// though 0.53 times 100 falls short of 53 in single precision.
TEST(QuestViewTest, ShownCountIsTheRealCountOnceTheBarHasArrived) {
  const struct {
    int required, counter;
    float progress;
    int shown;
  } cases[] = {{100, 53, 53.0f / 100.0f, 53}, {100, 53, 0.26f, 26},         {3, 3, 1.0f, 3}, {30, 18, 0.0f, 0},
               {7, 5, 5.0f / 7.0f, 5},        {100, 29, 29.0f / 100.0f, 29}};
  for (const auto& c : cases)
    EXPECT_EQ(QuestView::ShownCount(c.required, c.counter, c.progress), c.shown) << c.counter << " at " << c.progress;
  EXPECT_EQ(static_cast<int>(100 * (53.0f / 100.0f)), 52) << "the rounding the count must not show";
}

}  // namespace
}  // namespace korvath
