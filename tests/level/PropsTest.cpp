#include <gtest/gtest.h>

#include "core/Layers.h"
#include "core/StoreFixture.h"
#include "enemies/BloodScript.h"
#include "enemies/Monster.h"
#include "enemies/animals/SheepScript.h"
#include "level/BoulderPartsPullScript.h"
#include "level/BridgeBlockScript.h"
#include "level/BridgeScript.h"
#include "level/props/BaloonTopScript.h"
#include "level/props/BigEyes.h"
#include "level/props/BirdScript.h"
#include "level/props/GrassScript.h"
#include "level/props/HeroTrapScript.h"
#include "level/props/Press.h"
#include "level/props/SkillObjScript.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/Frames.h"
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
  static int Dropped(const GameObject& bridge) {
    int count = 0;
    for (int i = 0; i < 6; ++i)
      if (!bridge.GetTransform()
               .Find("P" + std::to_string(i))
               ->GetGameObject()
               .GetComponent<Rigidbody2D>()
               ->IsKinematic())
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

// A press hangs, drops onto its sole, rests and winds back up to where it hung, though its block was laid
// higher since it woke; without its sole under it, it keeps falling.
TEST_F(PropsTest, APressDropsOntoItsSoleAndLiftsBackToItsOwnHeight) {
  Launch([] {
    GameObject& press = Place("level/press", {0, 0, 0});
    Transform& weight = *press.GetTransform().Find("Weight");
    Press& state = *weight.GetGameObject().GetComponent<Press>();
    Frames(1);
    press.GetTransform().SetPosition({30, 12, 0});  // the block laid again, higher
    Frames(1);
    const float hung = weight.LocalPosition().y;
    int frames = 0;
    while (!state.IsDown && frames < 240) Frames(1), ++frames;
    ASSERT_TRUE(state.IsDown) << "it never came down";
    EXPECT_NEAR(weight.LocalPosition().y, 0, 0.05f) << "it rests on its sole";
    while (!state.IsIdle && frames < 600) Frames(1), ++frames;
    ASSERT_TRUE(state.IsIdle) << "it never wound back up";
    EXPECT_NEAR(weight.LocalPosition().y, hung, 0.01f) << "back where it hung in its block";
    Frames(30);
    EXPECT_NEAR(weight.LocalPosition().y, hung, 0.01f) << "and it hangs still";
  });
  Launch([] {
    GameObject& press = Place("level/press", {0, 0, 0});
    Destroy(press.GetTransform().Find("Sole")->GetGameObject());
    Transform& weight = *press.GetTransform().Find("Weight");
    Frames(150);
    EXPECT_TRUE(weight.GetGameObject().GetComponent<Press>()->IsFalling);
    EXPECT_LT(weight.LocalPosition().y, -3);
  });
}

// Only a boss springs the pen: the fallen warriors' remains are thrown, every sheep dies, the world slows for a
// moment and the pen goes; a plain orc or the hero leaves it be.
TEST_F(PropsTest, TheBossPenSpringsOnceForABossAlone) {
  struct Case {
    int layer;
    bool boss;
    bool springs;
  };
  for (const Case c : {Case{Layer::Monster, true, true}, Case{Layer::MonsterAlt, true, true},
                       Case{Layer::Monster, false, false}, Case{Layer::Hero, false, false}}) {
    Launch([c] {
      GameObject& pen = Place("level/hero_trap", {0, 0, 0});
      const Ref<GameObject> still(&pen);
      Frames(1);
      GameObject& comer = Body(c.layer, {0, 4});
      if (c.layer != Layer::Hero) comer.AddComponent<Monster>().IsBoss = c.boss;
      comer.GetComponent<Rigidbody2D>()->SetGravityScale(3);
      Frames(20);
      const auto& trap = *pen.GetComponent<HeroTrapScript>();
      ASSERT_EQ(trap.IsPlayed(), c.springs) << "layer " << c.layer;
      const bool thrown =
          !pen.GetTransform().Find("Shield")->GetGameObject().GetComponent<Rigidbody2D>()->IsKinematic();
      EXPECT_EQ(thrown, c.springs);
      for (const char* sheep : {"Sheep0", "Sheep1", "Sheep2"})
        EXPECT_EQ(pen.GetTransform().Find(sheep)->GetGameObject().GetComponent<SheepScript>()->IsDead, c.springs);
      if (!c.springs) return;
      EXPECT_FALSE(pen.GetComponent<SpriteRenderer>()->Enabled()) << "the fence burst";
      Frames(12);  // 0.2 s of game time
      EXPECT_FLOAT_EQ(Time::TimeScale(), 0.15f);
      Frames(120);
      EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
      Frames(60 * 5);
      EXPECT_FALSE(still) << "gone five seconds after it sprang";
    });
  }
}

// A balloon's top squashes under a body landing on it and springs back a tenth of a second after it has left.
TEST_F(PropsTest, ABalloonTopSquashesUnderALandingAndSpringsBack) {
  Launch([] {
    GameObject& balloon = Place("level/balloon", {0, 0, 0});
    Frames(1);
    const auto& top = *balloon.GetTransform().Find("Top")->GetGameObject().GetComponent<BaloonTopScript>();
    GameObject& body = Body(Layer::Hero, {0, 2.5f});
    body.GetComponent<Rigidbody2D>()->SetGravityScale(3);
    Frames(30);
    EXPECT_TRUE(top.IsSqueezing());
    Animator& look = *balloon.GetTransform().Find("Look")->GetGameObject().GetComponent<Animator>();
    EXPECT_TRUE(look.IsInState("Squeeze"));
    body.GetComponent<Rigidbody2D>()->SetPosition({5, 2.5f});  // hops off
    Frames(3);
    EXPECT_TRUE(top.IsSqueezing()) << "not before a tenth of a second";
    Frames(6);
    EXPECT_FALSE(top.IsSqueezing());
    EXPECT_TRUE(look.IsInState("UnSqueeze") || look.IsInState("Bob"));
  });
}

// The hero bursts a weapon bubble by running into it; an orc does not.
TEST_F(PropsTest, AWeaponBubbleBurstsForTheHeroAlone) {
  for (const int layer : {Layer::Hero, Layer::Monster}) {
    Launch([layer] {
      Ref<GameObject> bubble(&Place("pickups/weapon_bubble", {0, 1, 0}));
      GameObject& body = Body(layer, {-2, 1});
      body.GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
      Frames(20);
      EXPECT_EQ(!bubble || bubble->DestroyPending(), layer == Layer::Hero) << "layer " << layer;
    });
  }
}

// The big eyes never show their list's last look: with two, always the first.
TEST_F(PropsTest, BigEyesNeverShowTheLastLook) {
  Launch([] {
    for (int i = 0; i < 20; ++i) {
      GameObject& eyes = Place("round/big_eyes", {0, 0, 0});
      BigEyes& look = *eyes.GetComponent<BigEyes>();
      look.Sprites.resize(2);
      Frames(1);
      EXPECT_EQ(eyes.GetComponent<SpriteRenderer>()->GetSprite(), look.Sprites[0].Get());
      Destroy(eyes);
    }
  });
}

// The boulder debris ring hands out one piece more than asked, never its slot 0, shoots each up from the point,
// and each piece is back where it first flew, at rest and hidden, once its drawn life is over.
TEST_F(PropsTest, TheBoulderDebrisRingShootsOneMoreThanAskedAndParksThemAgain) {
  Launch([] {
    Physics2D::ResetSettings();
    GameObject& piece = GameObject::Create("Piece");
    piece.AddComponent<Rigidbody2D>();
    piece.AddComponent<BoxCollider2D>().SetSize({0.2f, 0.2f});
    piece.AddComponent<BloodScript>().MaxLifeTime = 0.5f;
    piece.SetActive(false);
    GameObject& pool = GameObject::Create("Pool");
    pool.AddComponent<BoulderPartsPullScript>().BoulderPart = &piece;
    Frames(1);
    const auto& pieces = BoulderPartsPullScript::Pieces();
    ASSERT_EQ(pieces.size(), static_cast<size_t>(BoulderPartsPullScript::kSize));
    const auto active = [&] {
      std::vector<size_t> out;
      for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]->GetGameObject().ActiveSelf()) out.push_back(i);
      return out;
    };
    BoulderPartsPullScript::BloodSpawn(-1, {0, 0, 0});
    EXPECT_TRUE(active().empty()) << "a count below 0 releases nothing";
    BoulderPartsPullScript::BloodSpawn(2, {5, 3, 0});
    EXPECT_EQ(active(), (std::vector<size_t>{1, 2, 3}));
    Frames(3);
    for (const size_t i : active()) EXPECT_GT(pieces[i]->GetTransform().Position().y, 3) << "shot up";
    Frames(40);  // past the longest life
    EXPECT_TRUE(active().empty());
    EXPECT_NEAR(pieces[2]->GetTransform().Position().x, 5, 1e-3) << "back where it first flew";
    for (int i = 0; i < 60; ++i) BoulderPartsPullScript::BloodSpawn(0, {0, 0, 0});
    EXPECT_FALSE(pieces[0]->GetGameObject().ActiveSelf()) << "slot 0 stays parked round the ring";
  });
}

// The hero bursting through a shed wall opens its hole, whose clods of dust fly off and are gone within half a
// second and whose puffs of smoke drift up and are gone after two.
TEST_F(PropsTest, ABurstShedWallThrowsDustThatGoesAndSmokeThatLingers) {
  Launch([] {
    GameObject& wall = Place("level/shed_wall", {0, 0, 0});
    Frames(1);
    Body(Layer::Hero, {0, 0.6f});
    Frames(2);
    Transform& hole = *wall.GetTransform().Find("Hole");
    ASSERT_TRUE(hole.GetGameObject().ActiveSelf());
    const auto count = [&](const char* prefix) {
      int n = 0;
      for (int i = 0; i < hole.ChildCount(); ++i) {
        const GameObject& child = hole.Child(i).GetGameObject();
        if (child.Name().rfind(prefix, 0) == 0 && !child.DestroyPending()) ++n;
      }
      return n;
    };
    EXPECT_EQ(count("Dust"), 6);
    EXPECT_EQ(count("Smoke"), 2);
    Frames(33);  // 0.55 s
    EXPECT_EQ(count("Dust"), 0);
    EXPECT_EQ(count("Smoke"), 2);
    Frames(90);
    EXPECT_EQ(count("Smoke"), 0);
  });
}

}  // namespace
}  // namespace korvath
