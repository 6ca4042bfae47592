/*
 * Builds small scenes, steps the physics and reads from ContactRecorder logs which contact and
 * trigger reports an object received. The first step of a touch reports an enter and the later
 * ones a stay, so n steps in touch give n - 1 stays, and many counts here rest on that. Tests that
 * build several scenes in turn clear each one before the next, because leftover objects would add
 * reports of their own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Transform.h"

namespace korvath {
namespace {

using ContactsTest = PhysicsTest;

// Both grounds have their top at y = 0: the wall is one high and centred at -0.5, the chain lies
// at 0. Normals are compared exactly and point towards the object that gets the report, so up for
// the box and down for the ground.
TEST_F(ContactsTest, BoxRestingOnFlatGroundIsToldExactlyUp) {
  for (bool chain : {false, true}) {
    SCOPED_TRACE(chain ? "chain ground" : "box ground");
    GameObject& ground = chain ? Chain("Ground", -10, 10) : Wall("Ground", {0, -0.5f}, {20, 1});
    GameObject& box = Box("Box", {0.3f, 1.2f});
    auto& boxLog = box.AddComponent<ContactRecorder>();
    auto& groundLog = ground.AddComponent<ContactRecorder>();
    Steps(100);
    ASSERT_GT(boxLog.Count("stay"), 50);
    for (const auto& e : boxLog.entries) {
      // An exit carries no points, so this also shows that the box did not leave the ground again
      // after landing.
      ASSERT_FALSE(e.contacts.empty());
      for (const auto& point : e.contacts) EXPECT_EQ(point.normal, glm::vec2(0, 1));
    }
    for (const auto& e : groundLog.entries)
      for (const auto& point : e.contacts) EXPECT_EQ(point.normal, glm::vec2(0, -1));
    EXPECT_EQ(boxLog.entries.back().contacts.size(), 2u);  // a face rests on two points
    EXPECT_EQ(box.GetComponent<Rigidbody2D>()->Velocity(), glm::vec2(0, 0));
    // Falling onto the ground, the box meets it coming up at it.
    EXPECT_GT(boxLog.entries.front().relativeVelocity.y, 0);
    // The velocity is the other object's minus the receiver's own. With the box falling at -v, the
    // box is told 0 - (-v), above zero, and the ground -v - 0, below it.
    EXPECT_LT(groundLog.entries.front().relativeVelocity.y, 0);
    // The second round builds its objects in the same place, so these must be gone by then.
    Destroy(box);
    Destroy(ground);
    Scene::CarryOutDestruction();
  }
}

TEST_F(ContactsTest, SideContactNormalsAreExactlyLevel) {
  // The gap is 2 units, from the box's side at 0.5 to the wall's at 2.5. At 10 units a second and
  // 0.02 seconds a step, that takes about 10 of the 30 steps.
  GameObject& wall = Wall("Wall", {3, 0}, {1, 4});
  GameObject& box = Box("Box", {0, 0});
  box.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  auto& log = box.AddComponent<ContactRecorder>();
  auto& wallLog = wall.AddComponent<ContactRecorder>();
  for (int i = 0; i < 30; ++i) {
    // Set again before each step, because the wall stops the box and it would not go on pressing.
    box.GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    Physics2D::Simulate();
  }
  ASSERT_GT(log.Count("enter"), 0);
  for (const auto& point : log.entries.front().contacts) EXPECT_EQ(point.normal, glm::vec2(-1, 0));
  for (const auto& point : wallLog.entries.front().contacts) EXPECT_EQ(point.normal, glm::vec2(1, 0));
}

// Each way a contact can end is reported once, to both sides.
TEST_F(ContactsTest, EndsAreReportedToBothSidesHoweverTheContactStops) {
  struct Case {
    const char* name;
    std::function<void(GameObject& box)> end;
    // False where the box is destroyed together with its recorder: boxLog then refers to an object
    // that is gone and must not be read.
    bool boxHearsIt;
  };
  const Case cases[] = {
      {"moved away",
       [](GameObject& box) {
         // High enough that the box cannot fall back onto the ground in the three steps that
         // follow.
         box.GetTransform().SetPosition2({0, 10});
       },
       true},
      {"collider off", [](GameObject& box) { box.GetComponent<BoxCollider2D>()->SetEnabled(false); }, true},
      {"object inactive", [](GameObject& box) { box.SetActive(false); }, true},
      {"collider destroyed", [](GameObject& box) { Destroy(box.GetComponent<BoxCollider2D>()); }, true},
      {"object destroyed", [](GameObject& box) { Destroy(box); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& ground = Wall("Ground", {0, -0.5f}, {20, 1});
    GameObject& box = Box("Box", {0, 0.5f});
    auto& groundLog = ground.AddComponent<ContactRecorder>();
    auto& boxLog = box.AddComponent<ContactRecorder>();
    // The box starts in touch, its underside at 0.5 - 0.5 = 0, so the first step gives the enter
    // and the other four the stays.
    Steps(5);
    ASSERT_EQ(groundLog.Count("enter"), 1);
    EXPECT_EQ(groundLog.Count("stay"), 4);
    c.end(box);
    // Matters for the two cases that call Destroy; the steps after it then run without the
    // destroyed collider or object.
    Scene::CarryOutDestruction();
    Steps(3);
    EXPECT_EQ(groundLog.Count("exit"), 1);
    // Still four: the three steps after the end bring one exit and no further stay.
    EXPECT_EQ(groundLog.Count("stay"), 4);
    EXPECT_EQ(groundLog.entries.back().layer, 0);
    EXPECT_TRUE(groundLog.entries.back().contacts.empty());
    if (c.boxHearsIt) {
      EXPECT_EQ(boxLog.Count("exit"), 1);
      EXPECT_EQ(boxLog.entries.back().other, "Ground");
    }
    Scene::Unload(false);
  }
}

TEST_F(ContactsTest, StaysEveryStepAlsoWhileTheBodySleeps) {
  Wall("Ground", {0, -0.5f}, {20, 1});
  GameObject& box = Box("Box", {0, 0.5f});
  auto& log = box.AddComponent<ContactRecorder>();
  Steps(200);  // four seconds: long enough to fall asleep
  EXPECT_TRUE(box.GetComponent<Rigidbody2D>()->IsSleeping());
  EXPECT_EQ(log.Count("enter"), 1);
  // One enter and 199 stays account for all 200 steps. Box2D does not solve a sleeping body, so
  // the stays cannot depend on its solver.
  EXPECT_EQ(log.Count("stay"), 199);
  box.GetComponent<Rigidbody2D>()->SetSleepingAllowed(false);
  Steps(200);
  EXPECT_FALSE(box.GetComponent<Rigidbody2D>()->IsSleeping());
}

TEST_F(ContactsTest, ReportsGoToTheColliderObjectAndItsDisabledComponentsNotItsParents) {
  GameObject& ground = Wall("Ground", {0, -0.5f}, {20, 1});
  GameObject& body = GameObject::Create("Body");
  body.GetTransform().SetPosition2({0, 0.5f});
  body.AddComponent<Rigidbody2D>();
  auto& bodyLog = body.AddComponent<ContactRecorder>();
  // The collider sits on the child and the Rigidbody2D on its parent, which shows whose name a
  // report carries: that of the collider's object, Feet.
  GameObject& feet = GameObject::Create("Feet", &body.GetTransform());
  feet.AddComponent<BoxCollider2D>();
  auto& feetLog = feet.AddComponent<ContactRecorder>();
  // Switching a component off does not stop its contact reports.
  feetLog.SetEnabled(false);
  GameObject& holder = GameObject::Create("Holder");
  ground.GetTransform().SetParent(&holder.GetTransform());
  auto& holderLog = holder.AddComponent<ContactRecorder>();
  auto& groundLog = ground.AddComponent<ContactRecorder>();
  Steps(3);
  EXPECT_EQ(feetLog.Count("enter"), 1);
  EXPECT_EQ(groundLog.Count("enter"), 1);
  EXPECT_EQ(groundLog.entries.front().other, "Feet");
  EXPECT_TRUE(bodyLog.entries.empty());
  EXPECT_TRUE(holderLog.entries.empty());
}

TEST_F(ContactsTest, ColliderReportsOnePairWithEveryPointOfAChain) {
  GameObject& ground = GameObject::Create("Ground");
  // The box covers x from -0.75 to 1.25 and so lies on all three segments, yet the chain counts as
  // one collider: one enter, then nine stays.
  ground.AddComponent<EdgeCollider2D>().SetPoints({{-5, 0}, {0, 0}, {0.5f, 0}, {5, 0}});
  GameObject& box = Box("Box", {0.25f, 0.5f}, {2, 1});
  auto& log = box.AddComponent<ContactRecorder>();
  Steps(10);
  EXPECT_EQ(log.Count("enter"), 1);
  EXPECT_EQ(log.Count("stay"), 9);
  EXPECT_GE(log.entries.back().contacts.size(), 2u);
}

TEST_F(ContactsTest, IgnoredLayersPassThroughAndALayerChangeTakesEffect) {
  GameObject& ground = Wall("Ground", {0, -0.5f}, {20, 1});
  ground.SetLayer(8);
  GameObject& box = Box("Box", {0, 0.6f});
  box.SetLayer(12);
  // The pair has no order: it is set as 8 and 12 and read back as 12 and 8. In layer 12's mask it
  // clears bit 8, the value 256.
  Physics2D::IgnoreLayerCollision(8, 12);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(12, 8));
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(12) & (1u << 8), 0u);
  Steps(10);
  EXPECT_LT(box.GetTransform().Position2().y, 0.5f);  // falling into the ground
  box.GetTransform().SetPosition2({0, 0.6f});
  box.GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  // Layer 16 is not ignored by 8, so a collider that already exists must start to collide under
  // its new layer.
  box.SetLayer(16);
  Steps(50);
  EXPECT_NEAR(box.GetTransform().Position2().y, 0.5f, 0.04f);  // Box2D keeps a skin of 0.02 units a shape
}

// The zone reaches from y = -4 to -2. The ball falls from 0 to below -5, so it crosses the whole
// zone and enters and leaves once; a solid box would have held it up.
TEST_F(ContactsTest, TriggersStopNothingAndReportEnterStayExit) {
  GameObject& zone = Wall("Zone", {0, -3}, {4, 2});
  zone.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  auto& zoneLog = zone.AddComponent<ContactRecorder>();
  GameObject& ball = GameObject::Create("Ball");
  ball.GetTransform().SetPosition2({0, 0});
  ball.AddComponent<Rigidbody2D>();
  ball.AddComponent<CircleCollider2D>();
  auto& ballLog = ball.AddComponent<ContactRecorder>();
  Steps(150);
  EXPECT_LT(ball.GetTransform().Position2().y, -5);
  EXPECT_EQ(zoneLog.Count("trigger enter"), 1);
  EXPECT_EQ(zoneLog.Count("trigger exit"), 1);
  EXPECT_GT(zoneLog.Count("trigger stay"), 0);
  EXPECT_EQ(ballLog.Count("trigger enter"), 1);
  EXPECT_EQ(ballLog.Count("trigger exit"), 1);
  EXPECT_EQ(ballLog.Count("enter"), 0);
}

// Box2D makes no contact between two bodies when neither is dynamic, so these overlaps have to be
// found another way. Ground, Sensor and Other overlap pairwise: each has two partners, hence two
// enters in the first step and two stays in the second. Ground is solid and is told all the same.
TEST_F(ContactsTest, TriggersMeetKinematicsStillOnesAndOtherTriggers) {
  GameObject& ground = Wall("Ground", {0, 0}, {4, 1});
  GameObject& sensor = GameObject::Create("Sensor");
  sensor.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  sensor.AddComponent<BoxCollider2D>().SetIsTrigger(true);
  auto& sensorLog = sensor.AddComponent<ContactRecorder>();
  GameObject& other = GameObject::Create("Other");
  other.GetTransform().SetPosition2({0.5f, 0});
  other.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  other.AddComponent<BoxCollider2D>().SetIsTrigger(true);
  auto& otherLog = other.AddComponent<ContactRecorder>();
  auto& groundLog = ground.AddComponent<ContactRecorder>();
  Steps(2);
  EXPECT_EQ(sensorLog.Count("trigger enter"), 2);
  EXPECT_EQ(sensorLog.Count("trigger stay"), 2);
  EXPECT_EQ(otherLog.Count("trigger enter"), 2);
  EXPECT_EQ(groundLog.Count("trigger enter"), 2);
  // Two still shapes never report, trigger or not.
  GameObject& still = Wall("Still", {0, 0}, {1, 1});
  still.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  auto& stillLog = still.AddComponent<ContactRecorder>();
  Steps(2);
  EXPECT_EQ(stillLog.Count("trigger enter"), 2);  // the two kinematic triggers, not the ground
}

TEST_F(ContactsTest, SwitchingATriggerOnReportsWhatIsAlreadyInside) {
  GameObject& zone = Wall("Zone", {0, 0}, {4, 4});
  auto& trigger = *zone.GetComponent<BoxCollider2D>();
  trigger.SetIsTrigger(true);
  auto& log = zone.AddComponent<ContactRecorder>();
  GameObject& body = Box("Body", {0, 0});
  body.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  Steps(2);
  ASSERT_EQ(log.Count("trigger enter"), 1);
  // Off and on within one frame: the body leaves and comes back.
  trigger.SetEnabled(false);
  trigger.SetEnabled(true);
  // One step delivers both reports, the exit for switching off and a new enter for the body found
  // inside.
  Steps(1);
  EXPECT_EQ(log.Count("trigger exit"), 1);
  EXPECT_EQ(log.Count("trigger enter"), 2);
  // Off for a while, then on.
  trigger.SetEnabled(false);
  Steps(3);
  trigger.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(log.Count("trigger exit"), 2);
  EXPECT_EQ(log.Count("trigger enter"), 3);
  // A solid collider turned into a trigger ends its contacts and starts overlapping.
  GameObject& ground = Wall("Ground", {0, -2.5f}, {20, 1});
  // At x = 5 the box is clear of the zone, which ends at x = 2, and its underside at -2 lies on
  // the ground's top.
  GameObject& box = Box("Box", {5, -1.5f});
  auto& boxLog = box.AddComponent<ContactRecorder>();
  Steps(2);
  ground.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  Steps(1);
  // The order counts: the solid contact ends before the overlap begins, although one step reports
  // both.
  EXPECT_EQ(boxLog.Whats(),
            (std::vector<std::string>{"enter Ground", "stay Ground", "exit Ground", "trigger enter Ground"}));
}

TEST_F(ContactsTest, HooksThatSwitchCollidersOffAreReportedAtTheNextDelivery) {
  struct Remover final : Component {
    // The box gets this report, so the collider switched off is the ground's, in the middle of the
    // delivery.
    void OnCollisionEnter2D(const Collision2D& c) override {
      if (c.collider) c.collider->SetEnabled(false);
    }
  };
  GameObject& ground = Wall("Ground", {0, -0.5f}, {20, 1});
  auto& groundLog = ground.AddComponent<ContactRecorder>();
  GameObject& box = Box("Box", {0, 0.5f});
  box.AddComponent<Remover>();
  Steps(1);
  // The exit does not slip into the delivery that is still running; the ground hears of it one
  // step later.
  EXPECT_EQ(groundLog.Whats(), std::vector<std::string>{"enter Box"});
  Steps(1);
  EXPECT_EQ(groundLog.Whats(), (std::vector<std::string>{"enter Box", "exit Box"}));
}

}  // namespace
}  // namespace korvath
