/*
 * Steps particle systems and trails by chosen amounts of time and compares the counts, positions
 * and colours with values worked out by hand. Simulate and Advance move time directly, without
 * running frames; the gravity case uses Frames instead, to show that the game loop moves particles
 * too. The gradient case needs no scene object and checks the text form and its evaluation.
 */
#include <gtest/gtest.h>

#include "platform/graphics/GraphicsFixture.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TrailRenderer.h"

namespace korvath::testing {
namespace {

using ParticleSystemTest = SceneTest;

TEST_F(ParticleSystemTest, EmitsByRateWhilePlayingAndBurstsWhenAsked) {
  GameObject& object = GameObject::Create("Sparks");
  auto& system = object.AddComponent<ParticleSystem>();  // plays on waking: 10 a second, 1 s lifetime
  ASSERT_TRUE(system.IsPlaying());
  // Ten a second for 0.55 s is 5.5, of which five whole particles exist.
  system.Simulate(0.55f);
  EXPECT_EQ(system.ParticleCount(), 5);
  system.Stop();
  system.Emit(7);
  EXPECT_EQ(system.ParticleCount(), 12);
  // The first five reach 0.55 + 0.5 = 1.05 s and pass their 1 s lifetime; the seven from the burst
  // are 0.5 s old and stay.
  system.Simulate(0.5f);
  EXPECT_EQ(system.ParticleCount(), 7) << "the first five lived their second";
  system.Simulate(1);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ThePoolCapsTheCountAndRateIsWritable) {
  GameObject& object = GameObject::Create("Sparks");
  auto& system = object.AddComponent<ParticleSystem>();
  system.Emit(1000);
  EXPECT_EQ(system.ParticleCount(), system.MaxParticles()) << "a fixed pool: the rest are dropped";
  system.Clear();
  system.SetRate(100);
  // Ten seconds outlast the step, so no particle expires and the count is purely 100 * 0.25 = 25.
  system.SetLifetime({10, 10});
  system.Simulate(0.25f);
  EXPECT_EQ(system.ParticleCount(), 25);
  system.Stop(true);
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDownAndTheFrameMovesThem) {
  GameObject& object = GameObject::Create("Drop");
  auto& system = object.AddComponent<ParticleSystem>();
  // Emission by rate has to be off: further particles would widen the bounds, whose middle stands
  // for the position of the single one.
  system.Stop();
  system.SetSpeed({0, 0});
  system.SetGravity(1);
  system.Emit(1);
  Frames(30);  // half a second of game time, after the late updates
  glm::vec2 min, max;
  ASSERT_TRUE(system.WorldBounds(min, max));
  float y = (min.y + max.y) / 2;
  // Half of g times t squared, with t = 0.5 s, is about 1.23 units. The particle ends near 4.9
  // units a second, or 0.08 a frame, so the tolerance allows for stepping in frames.
  EXPECT_NEAR(y, -0.5f * 9.81f * 0.25f, 0.15f);
}

TEST_F(ParticleSystemTest, ColourComesFromStartAndLifetimeGradients) {
  MinMaxGradient start;
  std::string error;
  ASSERT_TRUE(MinMaxGradient::Parse("#ff0000; #0000ff", start, error)) << error;
  EXPECT_EQ(start.mode, MinMaxGradient::Mode::TwoColors);
  // With two colours the second argument chooses between them. For a plain gradient the first
  // argument is the place along it; for a "random" one the second is.
  EXPECT_EQ(start.Evaluate(0.3f, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(start.Evaluate(0.3f, 1), Color(0, 0, 1, 1));
  MinMaxGradient fade;
  ASSERT_TRUE(MinMaxGradient::Parse("#ffffff@0 #ffffff@1 | 1@0 0@1", fade, error)) << error;
  EXPECT_EQ(fade.mode, MinMaxGradient::Mode::Gradient);
  EXPECT_FLOAT_EQ(fade.Evaluate(0.75f, 0.5f).a, 0.25f);
  ASSERT_TRUE(MinMaxGradient::Parse("random #000000@0 #ffffff@1", fade, error));
  EXPECT_FLOAT_EQ(fade.Evaluate(0, 0.5f).r, 0.5f);
  EXPECT_FALSE(MinMaxGradient::Parse("#ff0000; nonsense", fade, error));
}

TEST_F(ParticleSystemTest, TrailsDropPointsAsTheyMoveAndForgetOldOnes) {
  GameObject& object = GameObject::Create("Blade");
  auto& trail = object.AddComponent<TrailRenderer>();  // one point each 0.1 units
  trail.SetDuration(0.45f);
  for (int i = 0; i < 10; ++i) {
    // Moves of 0.2 exceed the 0.1 spacing, so each leaves a point. After the loop the ages 0, 0.1,
    // 0.2, 0.3 and 0.4 s are within 0.45 s; another 0.1 s pushes the oldest out.
    object.GetTransform().SetPosition({i * 0.2f, 0, 0});
    trail.Advance(0.1f);
  }
  EXPECT_EQ(trail.PointCount(), 5) << "0.45 s of points";
  trail.Advance(0.1f);  // standing still adds nothing
  EXPECT_EQ(trail.PointCount(), 4);
  Gradient gradient = Gradient::Solid({1, 0, 0, 1});
  trail.SetColorGradient(gradient);
  EXPECT_EQ(trail.ColorGradient().Evaluate(0.5f), Color(1, 0, 0, 1));
  trail.Clear();
  EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace korvath::testing
