/*
 * Drives the animation system from XML text to its effect on sprites, transforms and interface
 * elements. The library parses clips and controllers, Assets::Load hands a controller to an
 * Animator, and each Advance moves the state's time, takes transitions and writes the track values
 * to the objects. Most tests call Advance themselves to get exact times; one lets the frame loop
 * do it. The library and the asset cache are shared by the whole process, so the tests clear them.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/graphics/GraphicsFixture.h"

namespace korvath::testing {
namespace {

// A track without a path acts on the animator's own object, and a path names a child. Idle swaps
// the eyes at 0.5 s, hop peaks at 0.2 s, and open goes beyond its final size at 0.15 s. The
// numbers expected in the tests are worked out from these keys.
constexpr const char* kAnimations = R"(<animations>
<clip name="idle" length="1" loop="true">
  <track path="Eyes" property="sprite"><key time="0" value="probe/white"/><key time="0.5" value="probe/blue"/></track>
</clip>
<clip name="hop" length="0.4">
  <track property="position.y"><key time="0" value="0"/><key time="0.2" value="2"/><key time="0.4" value="0"/></track>
  <track path="Eyes" property="color"><key time="0" value="#ffffff"/><key time="0.4" value="#ff000080"/></track>
</clip>
<clip name="die" length="0.5">
  <track path="Eyes" property="active"><key time="0" value="true"/><key time="0.25" value="false"/></track>
  <track property="scale"><key time="0" value="1 1" interpolation="step"/><key time="0.5" value="2 0.5"/></track>
</clip>
<clip name="open" length="0.2">
  <track property="alpha"><key time="0" value="0"/><key time="0.2" value="1"/></track>
  <track property="scale"><key time="0" value="0.5 0.5"/><key time="0.15" value="1.1 1.1"/><key time="0.2" value="1 1"/></track>
  <track path="Icon" property="sprite"><key time="0" value="probe/white"/><key time="0.1" value="probe/red"/></track>
  <track path="Icon" property="color"><key time="0" value="#ffffff"/><key time="0.2" value="#00ff00"/></track>
</clip>
<controller name="window"><state name="Open" clip="open"/></controller>
<controller name="hero">
  <parameter name="Hop" type="trigger"/>
  <parameter name="Dead" type="bool"/>
  <parameter name="Weapon" type="int" default="0"/>
  <state name="Idle" clip="idle" default="true"/>
  <state name="Hop" clip="hop" speed="2"/>
  <state name="Armed" clip="idle"/>
  <state name="Die" clip="die"/>
  <transition from="Idle" to="Hop" trigger="Hop"/>
  <transition from="Hop" to="Idle" end="true"/>
  <transition from="Idle" to="Armed" int="Weapon" greater="0"/>
  <transition from="*" to="Die" bool="Dead" value="true"/>
</controller>
</animations>)";

class AnimatorTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    AnimationLibrary::Get().Clear();
    // LoadText returns its errors, so an empty result means the text was accepted.
    ASSERT_TRUE(AnimationLibrary::Get().LoadText(kAnimations, "test.xml").empty());
    GameObject& hero = GameObject::Create("Hero");
    eyes = &Square("white", {0, 0, 0}, "Eyes");
    // The name "Eyes" and this parent are what the path="Eyes" tracks are resolved by.
    eyes->GetTransform().SetParent(&hero.GetTransform());
    animator = &hero.AddComponent<Animator>();
    animator->SetController(Assets::Load<AnimatorController>("hero"));
  }
  void TearDown() override {
    GraphicsTest::TearDown();
    AnimationLibrary::Get().Clear();
  }
  float HeroY() const { return animator->GetTransform().LocalPosition().y; }

  Animator* animator = nullptr;
  SpriteRenderer* eyes = nullptr;
};

TEST_F(AnimatorTest, ClipsSwapSpritesMoveTransformsAndLoop) {
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  animator->Advance(0.6f);
  EXPECT_EQ(eyes->GetSprite()->Name(), "probe/blue");
  // 0.6 + 0.5 = 1.1 s wraps round to 0.1 s, before the key at 0.5 s, so the first sprite is back.
  animator->Advance(0.5f);  // 1.1 s into a looping second
  EXPECT_EQ(eyes->GetSprite()->Name(), "probe/white");
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, TriggersAreUsedUpAndEndTransitionsFollowTheStateLength) {
  animator->SetTrigger("Hop");
  // A zero step still takes the transition, which puts the test at the exact start of Hop.
  animator->Advance(0);
  ASSERT_EQ(animator->CurrentStateName(), "Hop");
  EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.2f) << "a 0.4 s clip at twice the speed";
  // 0.1 s at speed 2 is 0.2 s into the clip. The eyes' alpha is then halfway between 1 and 0x80 /
  // 255, about 0.75.
  animator->Advance(0.1f);  // halfway: at the top
  EXPECT_NEAR(HeroY(), 2, 1e-4);
  EXPECT_NEAR(eyes->GetColor().a, 0.75f, 0.01f);
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the clip ended";
  // Had the trigger stayed set, this step would have entered Hop again.
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the trigger was used up";
}

TEST_F(AnimatorTest, IntAndBoolParametersAndAnyStateTransitions) {
  // The condition is "greater than 0", so 0 itself must not lead to Armed.
  animator->SetInteger("Weapon", 0);
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  animator->SetInteger("Weapon", 2);
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Armed");
  // Unlike a trigger, an integer keeps its value after the transition it caused.
  EXPECT_EQ(animator->GetInteger("Weapon"), 2);
  // The animator is in Armed now, which has no transition of its own to Die; the one from "*"
  // applies in any state.
  animator->SetBool("Dead", true);
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Die");
  float entered = animator->StateTime();
  // Goes past the key at 0.25 s that turns the eyes off. Dead is still true, so a re-entry would
  // show up as a state time that starts over.
  animator->Advance(0.3f);
  EXPECT_EQ(animator->CurrentStateName(), "Die") << "a standing condition does not re-enter its state";
  EXPECT_GT(animator->StateTime(), entered);
  EXPECT_FALSE(eyes->GetGameObject().ActiveSelf()) << "the track switched the eyes off";
  EXPECT_TRUE(animator->GetBool("Dead"));
}

TEST_F(AnimatorTest, PlayingTheRunningStateKeepsItUnlessAskedAndReactivationRestarts) {
  animator->Play("Armed");
  animator->Advance(0.3f);
  // Playing the state that already runs changes nothing; the second argument below forces it back
  // to time 0.
  animator->Play("Armed");
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.3f);
  animator->Play("Armed", true);
  EXPECT_FLOAT_EQ(animator->StateTime(), 0);
  // Set to something other than its default, so the check after reactivation can tell a reset from
  // a leftover.
  animator->SetInteger("Weapon", 3);
  animator->GetGameObject().SetActive(false);
  animator->GetGameObject().SetActive(true);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_EQ(animator->GetInteger("Weapon"), 0) << "parameters start over too";
  // An unknown state name is reported as one error.
  animator->Play("Nowhere");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(AnimatorTest, TheFrameMovesAnimatorsByScaledOrUnscaledTime) {
  animator->SetTrigger("Hop");
  // Stops game time: transitions are still taken, but the state's time does not move.
  Time::SetTimeScale(0);
  Frames(3);
  EXPECT_EQ(animator->CurrentStateName(), "Hop") << "entered, but frozen";
  EXPECT_FLOAT_EQ(animator->StateTime(), 0);
  animator->SetUnscaledTime(true);
  Frames(6);  // 0.1 s of real time at twice the speed
  // StateTime counts clip time, so 0.1 s at speed 2 gives 0.2. CurrentStateLength, by contrast, is
  // given in played seconds.
  EXPECT_NEAR(animator->StateTime(), 0.2f, 1e-4);
  // The time scale is global and must not stay at zero for later tests.
  Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, ClipsDriveInterfaceElementsToo) {
  GameObject& window = GameObject::Create("Window");
  auto& group = window.AddComponent<CanvasGroup>();
  // Parented to the window, because the clip's sprite and colour tracks look for a child called
  // "Icon".
  GameObject& icon = GameObject::Create("Icon", &window.GetTransform());
  auto& image = icon.AddComponent<CanvasImage>();
  auto& opener = window.AddComponent<Animator>();
  opener.SetController(Assets::Load<AnimatorController>("window"));
  // No Advance has run yet: setting the controller enters its only state and applies the values at
  // time 0.
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
  // Alpha is 0.15 / 0.2 = 0.75, the scale sits exactly on its 1.1 key, and the sprite has changed
  // at 0.1 s.
  opener.Advance(0.15f);
  EXPECT_NEAR(group.Alpha(), 0.75f, 1e-4);
  EXPECT_NEAR(window.GetTransform().LocalScale().x, 1.1f, 1e-4) << "overshoots as it opens";
  EXPECT_EQ(image.GetSprite()->Name(), "probe/red");
  // Reaches the end at 0.2 s, where every track shows its last key.
  opener.Advance(0.05f);
  EXPECT_EQ(image.GetColor(), Color(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(window.GetTransform().LocalScale().y, 1);
}

// Bad content is caught in two steps: these texts load without an error, and only CheckAll
// resolves properties, sprites and states. A name defined twice is already refused by LoadText.
TEST(AnimationLibraryTest, RefusesBadContentWithFileAndLine) {
  struct Case {
    const char* text;
    // Has to appear somewhere in the message. The sprite case gives just the file and line and
    // leaves the wording open.
    const char* reason;
  } cases[] = {
      {"<animations>\n<clip name='a'><track property='wobble'><key time='0' value='1'/></track></clip>\n</animations>",
       "test.xml:2: unknown property 'wobble'"},
      {"<animations>\n<clip name='a'>\n<track property='sprite'><key time='0' "
       "value='nope/none'/></track></clip></animations>",
       "test.xml:3:"},
      {"<animations>\n<controller name='a'><state name='A'/>\n<transition from='A' to='B' "
       "end='true'/></controller></animations>",
       "test.xml:3: unknown animator state 'B'"},
      {"<animations>\n<controller name='a'><state name='A'/><transition from='A' to='A'/></controller></animations>",
       "test.xml:2: a transition needs a condition"},
  };
  for (const Case& c : cases) {
    AnimationLibrary::Get().Clear();
    // The asset cache is emptied along with the library, so that nothing from the previous case,
    // which also uses the name "a", is found again.
    Assets::Clear();
    ASSERT_TRUE(AnimationLibrary::Get().LoadText(c.text, "test.xml").empty()) << c.text;
    auto errors = AnimationLibrary::Get().CheckAll();
    // Each text holds a single mistake, and it must be reported once.
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
  }
  AnimationLibrary::Get().Clear();
  auto errors =
      AnimationLibrary::Get().LoadText("<animations><clip name='a'/><clip name='a'/></animations>", "twice.xml");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("defined twice"), std::string::npos);
  // There is no fixture here to clean up, so the test itself leaves the shared library and cache
  // empty.
  AnimationLibrary::Get().Clear();
  Assets::Clear();
}

}  // namespace
}  // namespace korvath::testing
