#include <gtest/gtest.h>

#include "core/Layers.h"
#include "core/StoreFixture.h"
#include "level/BridgeBlockScript.h"
#include "level/BridgeScript.h"
#include "level/props/BirdScript.h"
#include "level/props/GrassScript.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/GameController.h"

namespace korvath {
namespace {

// The road's props from their authored templates, one launch each in a child process: a stand-in for the hero
// is a dynamic box on the hero's layer, dropped or pushed into them.
class PropsTest : public StoreFixture {
 protected:
  static GameObject& Place(const char* name, glm::vec3 at) {
    Physics2D::ResetSettings();
    ContentErrors faults;
    GameObject* made = Templates::Find(name, faults);
    EXPECT_NE(made, nullptr) << name;
    return Instantiate(*made, at);
  }
  static GameObject& Body(int layer, glm::vec2 at) {
    GameObject& body = GameObject::Create("Body");
    body.SetLayer(layer);
    body.GetTransform().SetPosition({at.x, at.y, 0});
    body.AddComponent<Rigidbody2D>().SetGravityScale(0);
    body.AddComponent<BoxCollider2D>().SetSize({0.9f, 0.9f});
    return body;
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) FrameLoop::RunFrame(1.0 / 60);
  }
  static int Dropped(const GameObject& bridge) {
    int count = 0;
    for (int i = 0; i < 6; ++i)
      if (!bridge.GetTransform().Find("P" + std::to_string(i))->GetGameObject().GetComponent<Rigidbody2D>()->IsKinematic())
        ++count;
    return count;
  }
};

// Planks drop one a step apart once the hero is on the bridge, only while the round runs, and the last one
// says the bridge is gone; a reset hangs them all back where they were.
TEST_F(PropsTest, ABridgeDropsItsPlanksWhileTheRoundRunsAndComesBackWhole) {
  Launch([] {
    static int destroyed = 0;
    BridgeScript::Destroyed.Add(+[](BridgeScript&) { ++destroyed; });
    GameObject& bridge = Place("level/bridge", {0, 0, 0});
    const glm::vec3 plank = bridge.GetTransform().Find("P3")->Position();
    Frames(1);
    GameController::isGameStarted = false;
    Body(Layer::Hero, {1, 0.6f});
    Frames(30);
    EXPECT_EQ(Dropped(bridge), 0) << "a bridge entered before the start waits";
    GameController::isGameStarted = true;
    Frames(12);  // 0.2 s: the first plank after 0.15 s
    EXPECT_EQ(Dropped(bridge), 1);
    Frames(60);
    EXPECT_EQ(Dropped(bridge), 6);
    EXPECT_EQ(destroyed, 1);
    EXPECT_LT(bridge.GetTransform().Find("P3")->Position().y, plank.y - 0.5f) << "the planks fell";
    bridge.GetComponent<BridgeScript>()->Reset();
    EXPECT_EQ(Dropped(bridge), 0);
    EXPECT_NEAR(bridge.GetTransform().Find("P3")->Position().y, plank.y, 1e-4);
  });
}

// A bird flies off from where it sits now, though its block was laid elsewhere since it last flew, and is home
// again after ten seconds.
TEST_F(PropsTest, ABirdOnAMovedBlockFliesFromWhereItSits) {
  Launch([] {
    GameObject& perch = Place("level/bird", {0, 0, 0});
    Frames(1);
    perch.GetTransform().SetPosition({50, 20, 0});  // the block laid again further on
    Transform& bird = *perch.GetTransform().Find("Bird");
    const glm::vec3 home = bird.Position();
    GameObject& hero = Body(Layer::Hero, {home.x - 2, home.y});
    Frames(6);
    ASSERT_TRUE(bird.GetGameObject().GetComponent<BirdScript>()->isTriggered);
    EXPECT_NEAR(bird.Position().x, home.x, 1.0f) << "it takes off from its perch";
    EXPECT_GT(bird.Position().y, home.y);
    Destroy(hero);  // gone on, or the bird would take off again as soon as it is home
    Frames(60 * 10 + 10);
    EXPECT_FALSE(bird.GetGameObject().GetComponent<BirdScript>()->isTriggered);
    EXPECT_NEAR(bird.Position().y, perch.GetTransform().Position().y, 1e-4) << "back home";
  });
}

// Grass falls to blades, blasts and hazards; the hero's own box cuts it only with a sword in a dash, which a
// stand-in without one never has.
TEST_F(PropsTest, GrassIsCutByBladesBlastsAndHazardsButNotByABareBody) {
  struct Case {
    int layer;
    bool cut;
  };
  for (const Case c : {Case{Layer::GrassCutter, true}, Case{Layer::Blast, true}, Case{Layer::Killer, true},
                       Case{Layer::Monster, false}}) {
    Launch([c] {
      GameObject& grass = Place("level/tall_grass", {0, 0, 0});
      Body(c.layer, {0, 0.5f});
      Frames(3);
      EXPECT_EQ(grass.GetComponent<GrassScript>()->IsCutted(), c.cut) << "layer " << c.layer;
    });
  }
}

}  // namespace
}  // namespace korvath
