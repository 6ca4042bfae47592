#include "enemies/Chaser.h"

#include <gtest/gtest.h>

#include "core/ExtentionMethods.h"
#include "core/Layers.h"
#include "core/StoreFixture.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/Frames.h"
#include "round/GameController.h"

namespace korvath {
namespace {

// Each case is a launch of its own. The hero stands still at the origin; the chaser (target 1.4 behind and 2.2
// above him) is placed where the case says.
class ChaserTest : public StoreFixture {
 protected:
  static CharacterController& Boot() {
    Physics2D::ResetSettings();
    ContentErrors faults;
    GameObject* hero = Templates::Find("hero/default", faults);
    EXPECT_TRUE(faults.All().empty());
    CharacterController& made = *Instantiate(*hero, glm::vec3(0, 0, 0)).GetComponent<CharacterController>();
    made.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameController::SetPlayerCharacter(&made);
    Frames(2);
    return made;
  }
  static GameObject& Chaser(glm::vec3 at) {
    ContentErrors faults;
    GameObject& made = Instantiate(*Templates::Find("enemies/chaser", faults), at);
    Frames(1);
    return made;
  }
  static glm::vec3 At(GameObject& object) { return object.GetTransform().Position(); }
};

TEST_F(ChaserTest, AChaserAheadOfItsSpotNeverFallsBackAndOnlyClimbs) {
  Launch([] {
    Boot();
    GameObject& chaser = Chaser({3, 0, 0});
    Frames(60);
    EXPECT_EQ(At(chaser).x, 3);
    EXPECT_GT(At(chaser).y, 0.5f);  // a third of its speed, upwards
    EXPECT_LT(At(chaser).y, 2.2f);
  });
}

TEST_F(ChaserTest, ABehindChaserCatchesUpStrikesAndThenWaits) {
  Launch([] {
    CharacterController& hero = Boot();
    hero.GetComponent<BoxCollider2D>()->SetEnabled(false);  // the claws' kill is the hero's own business
    GameObject& chaser = Chaser({-6, 2.2f, 0});
    Frames(120);  // 4.6 units at 3 a second
    const glm::vec3 spot = At(chaser);
    EXPECT_NEAR(spot.x, -1.4f, 0.3f);
    Transform* claws = chaser.GetTransform().Find("Claws");
    ASSERT_NE(claws, nullptr);
    bool clawsOut = false;
    for (int frame = 0; frame < 60; ++frame) {  // the swoop: its claws come out, the chaser itself stays put
      Frames(1);
      clawsOut |= claws->GetGameObject().ActiveSelf();
    }
    EXPECT_TRUE(clawsOut);
    EXPECT_EQ(At(chaser).x, spot.x);
  });
}

TEST_F(ChaserTest, AResetTakesTheChaserAway) {
  Launch([] {
    Boot();
    GameObject& chaser = Chaser({-6, 2.2f, 0});
    Ref<GameObject> alive(&chaser);
    ExtentionMethods::SafeInvoke(GameController::Reset);
    Frames(1);
    EXPECT_FALSE(alive);
  });
}

}  // namespace
}  // namespace korvath
