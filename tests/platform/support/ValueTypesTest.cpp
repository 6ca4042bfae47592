/*
 * Checks colours, curves and gradients that are read from text: what their parsers accept and
 * refuse, and what evaluation gives between and beyond the keys. Bad text gives an empty result,
 * so the curve and gradient tests assert that parsing worked before they evaluate.
 */
#include <gtest/gtest.h>

#include "platform/support/AnimationCurve.h"
#include "platform/support/Color.h"
#include "platform/support/Gradient.h"

namespace korvath {
namespace {

TEST(ColorTest, ParsesHexAndNumbersAndRefusesJunk) {
  EXPECT_EQ(Color::Parse("#ff0000"), Color(1, 0, 0, 1));
  EXPECT_EQ(Color::Parse(" #00ff0080 ")->ToHex(), "#00ff0080");
  EXPECT_EQ(Color::Parse("1 0.5 0"), Color(1, 0.5f, 0, 1));
  EXPECT_EQ(Color::Parse("1, 0.5, 0, 0.25"), Color(1, 0.5f, 0, 0.25f));
  // Plain numbers must come as three or four, so two and five are both refused, and so is a
  // colour's name.
  for (const char* bad : {"", "#ff00", "#gg0000", "1 2", "1 2 3 4 5", "red"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(ColorTest, LerpClampsItsFactor) {
  Color black = Color::Black(), white = Color::White();
  EXPECT_EQ(Color::Lerp(black, white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Lerp(black, white, 2), white);
  EXPECT_EQ(Color::Lerp(black, white, -1), black);
}

TEST(AnimationCurveTest, ClampsOutsideItsKeysAndIsStraightWithoutTangents) {
  // Keys are written time:value. The curve climbs from 0 to 2 over the first second, so 0.25 gives
  // 0.5, and then stays level at 2.
  auto curve = AnimationCurve::Parse("0:0 1:2 2:2");
  ASSERT_TRUE(curve);
  EXPECT_FLOAT_EQ(curve->Evaluate(-5), 0);
  EXPECT_FLOAT_EQ(curve->Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(curve->Evaluate(1.5f), 2);
  EXPECT_FLOAT_EQ(curve->Evaluate(9), 2);
  EXPECT_FLOAT_EQ(curve->Length(), 2);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
  EXPECT_FLOAT_EQ(AnimationCurve::Constant(4).Evaluate(-1), 4);
}

TEST(AnimationCurveTest, HonoursTangentsAndRefusesBadText) {
  // Flat tangents ease in and out: the midpoint is still halfway, a quarter in is below a straight line.
  auto eased = AnimationCurve::Parse("0:0:0:0 1:1:0:0");
  ASSERT_TRUE(eased);
  EXPECT_FLOAT_EQ(eased->Evaluate(0.5f), 0.5f);
  EXPECT_LT(eased->Evaluate(0.25f), 0.25f);
  // A key takes two or four fields, so one and three are refused, as are keys whose times run
  // backwards.
  for (const char* bad : {"0", "0:1:2", "a:b", "1:0 0:1"}) EXPECT_FALSE(AnimationCurve::Parse(bad)) << bad;
}

TEST(GradientTest, BlendsColourAndAlphaKeysApartAndClamps) {
  // Colour keys stand before the bar and alpha keys after it, each as value@time. At 0.25 the
  // colour is a quarter of the way to white, while alpha is halfway from 1 at time 0 to 0 at time
  // 0.5.
  auto gradient = Gradient::Parse("#000000@0 #ffffff@1 | 1@0 0@0.5");
  ASSERT_TRUE(gradient);
  Color middle = gradient->Evaluate(0.25f);
  EXPECT_FLOAT_EQ(middle.r, 0.25f);
  EXPECT_FLOAT_EQ(middle.a, 0.5f);
  EXPECT_FLOAT_EQ(gradient->Evaluate(0.9f).a, 0);
  EXPECT_EQ(gradient->Evaluate(7), Color(1, 1, 1, 0));
  EXPECT_EQ(gradient->Evaluate(-7), Color(0, 0, 0, 1));
}

TEST(GradientTest, ImpliedAlphaFixedModeAndEmpty) {
  auto gradient = Gradient::Parse("#ff000080@0 #0000ffff@1");
  ASSERT_TRUE(gradient);
  // Without a bar the alpha comes from the colour keys. Hex 80 is 128 of 255, about 0.502, hence
  // the tolerance.
  EXPECT_NEAR(gradient->Evaluate(0).a, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(gradient->Evaluate(1).a, 1);
  gradient->SetMode(Gradient::Mode::Fixed);
  // Fixed mode doesn't blend: between red at 0 and blue at 1 it gives the whole colour of the key
  // ahead.
  EXPECT_EQ(gradient->Evaluate(0.5f).b, 1);
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
  EXPECT_FALSE(Gradient::Parse("#ff0000"));
  EXPECT_FALSE(Gradient::Parse("#ff0000@0 | x@1"));
}

}  // namespace
}  // namespace korvath
