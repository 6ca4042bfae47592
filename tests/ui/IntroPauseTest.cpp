#include <gtest/gtest.h>

#include "level/LevelController.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "ui/UIController.h"

namespace korvath {
namespace {

class IntroPauseTest : public testing::SceneTest {
 protected:
  void TearDown() override {
    Templates::Clear();
    SceneTest::TearDown();
  }
};

// The round director clears its own intro number before the camera reaches the intro, so the pause reads the
// level's: a tower level's intro shows the unlock line, the follower intro does not.
TEST_F(IntroPauseTest, ATowerLevelsIntroShowsTheUnlockLineAtThePause) {
  ContentErrors faults;
  GameObject* made = Templates::Define("test/ui", R"(<object name="UI">
  <UIController TapText="./Tap" UnlockLine="./Unlock" BestScore="./Best" CoinCounter="./Coins" Score="./Score"/>
  <object name="Tap" active="false"/>
  <object name="Unlock" active="false"/>
  <object name="Best"><Label/><TextLocalizator/></object>
  <object name="Coins"><Label/></object>
  <object name="Score"/>
</object>)",
                                       faults);
  ASSERT_TRUE(faults.All().empty());
  GameObject& ui = Instantiate(*made);
  GameObject::Create("Level").AddComponent<LevelController>();
  Frames(1);
  UIController& director = *ui.GetComponent<UIController>();
  GameObject& unlock = ui.GetTransform().Find("Unlock")->GetGameObject();

  LevelController::Instance()._introBlockN = 0;
  director.IntroPause();
  EXPECT_TRUE(ui.GetTransform().Find("Tap")->GetGameObject().ActiveSelf());
  EXPECT_FALSE(unlock.ActiveSelf()) << "the follower intro unlocks nothing";

  LevelController::Instance()._introBlockN = 2;
  director.IntroPause();
  EXPECT_TRUE(unlock.ActiveSelf());
}

}  // namespace
}  // namespace korvath
