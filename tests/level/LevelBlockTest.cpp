#include "level/LevelBlock.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"

namespace korvath {
namespace {

class LevelBlockTest : public testing::SceneTest {
 protected:
  void TearDown() override {
    Templates::Clear();
    SceneTest::TearDown();
  }
  /// The decorations in the scene: each bush carries the one sound player there is.
  static int Bushes() { return static_cast<int>(GameObject::FindObjectsOfType<AudioSource>().size()); }
};

// A pooled block is disabled and enabled again on each visit, and a reset disables it: each visit dresses it
// afresh, so decorations never pile up from visit to visit or round to round.
TEST_F(LevelBlockTest, EachVisitDressesTheBlockAfreshWithoutPilingUpDecorations) {
  ContentErrors faults;
  Templates::Define("test/bush", R"(<object name="Bush"><AudioSource _playOnAwake="false"/></object>)", faults);
  GameObject* made = Templates::Define("test/block", R"(<object name="Block">
  <LevelBlock ExitPoint="./Exit" CheckPoint="./Exit" SpawnPointList="" GoldSpawnPointList=""
              _thirdPlanSpwanPoints="./D0, ./D1" _thirdPlanSpawnObjects="test/bush"/>
  <object name="Exit" position="40 0"/>
  <object name="D0" position="5 0"/>
  <object name="D1" position="20 0"/>
</object>)",
                                       faults);
  ASSERT_TRUE(faults.All().empty());
  GameObject& block = Instantiate(*made);
  Frames(1);
  EXPECT_EQ(Bushes(), 2);
  for (int visit = 0; visit < 3; ++visit) {
    block.SetActive(false);
    Frames(1);
    EXPECT_EQ(Bushes(), 0) << "a block put away takes its decorations with it";
    block.SetActive(true);
    Frames(1);
    EXPECT_EQ(Bushes(), 2);
  }
}

}  // namespace
}  // namespace korvath
