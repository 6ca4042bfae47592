/*
 * Checks what a revive costs: by score at home, and doubled for each earlier revive in an
 * adventure.
 */
#include <gtest/gtest.h>

#include "ui/ReviveOffer.h"

namespace korvath {
namespace {

TEST(ReviveOfferTest, ThePriceRisesWithTheScoreAtHomeAndDoublesWithEachReviveInAnAdventure) {
  const struct { int points, price; } home[] = {{0, 5}, {99, 5}, {100, 10}, {199, 10}, {200, 20}, {5000, 20}};
  for (const auto& c : home) EXPECT_EQ(ReviveOffer::NormalWorldPrice(c.points), c.price) << c.points << " points";
  const struct { int revives, price; } adventure[] = {{0, 5}, {1, 10}, {2, 20}, {3, 40}};
  for (const auto& c : adventure) EXPECT_EQ(ReviveOffer::AdventurePrice(5, c.revives), c.price) << c.revives;
  // Five doubled a hundred times is beyond any 64-bit integer; only a positive result is asked
  // for.
  EXPECT_GT(ReviveOffer::AdventurePrice(5, 100), 0) << "many revives never wrap round to a free one";
}

}  // namespace
}  // namespace korvath
