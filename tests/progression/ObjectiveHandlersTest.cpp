/*
 * Checks how objective records become handlers and which game events a handler counts. A test
 * builds a handler through Active, which ties its ObjectiveAchieved event to the fixture's counter
 * and switches it on; the test then raises the game's static events by hand and compares
 * `achieved` with the expected number. The returned handler has to stay in a local variable while
 * events are raised, because one that is dropped stops counting. The current world and the combo
 * points outlive a single test, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/Monster.h"
#include "enemies/explosions/TntScript.h"
#include "level/BoulderScript.h"
#include "level/BridgeScript.h"
#include "level/LevelController.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/SceneFixture.h"
#include "progression/objectives/IObjectiveHandler.h"
#include "progression/objectives/ObjectiveData.h"
#include "progression/objectives/ObjectiveDestroyHandler.h"
#include "progression/objectives/ObjectiveHandlersFactory.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/Combo.h"

namespace korvath {
namespace {

class ObjectiveHandlersTest : public testing::SceneTest {
 protected:
  // The templates, the current world and the combo points are static, so a value left by one test
  // would reach the next. Summerland matters most: several tests raise events without choosing a
  // world and rely on starting there.
  void TearDown() override {
    Templates::Clear();
    LevelController::CurrentWorldName().SetValue(WorldName::Summerland);
    Combo::Points().SetValue(0);
    SceneTest::TearDown();
  }

  // A handler for the record, active, counting into `achieved`.
  std::unique_ptr<IObjectiveHandler> Active(ObjectiveType type, std::vector<int32_t> parameters) {
    // The factory answers null for a record it refuses, and that null is handed on so the caller
    // can assert on it.
    auto handler = ObjectiveHandlersFactory::Create(ObjectiveData({"t"}, type, std::move(parameters)));
    if (!handler) return nullptr;
    // Count is attached before the handler is activated, so nothing achieved from the first moment
    // on is missed. The handler holds a pointer to this fixture, which outlives it as long as
    // handlers stay local to the test body.
    handler->ObjectiveAchieved.Add(this, &ObjectiveHandlersTest::Count);
    handler->Activate(true);
    return handler;
  }
  void Count() { ++achieved; }

  // An orc made from content, with the given monster fields.
  Monster& Orc(const std::string& fields, const std::string& parts = "") {
    // `fields` become attributes of the Monster element and `parts` become child objects beside
    // it, so a field such as "./Axe" can point at a child named Axe. The running number gives each
    // orc of a test its own template name: test/orc0, test/orc1 and so on. It restarts with every
    // test, which works because TearDown clears the templates.
    ContentErrors faults;
    const std::string name = "test/orc" + std::to_string(_orcs++);
    GameObject* made =
        Templates::Define(name, "<object name=\"Orc\"><Monster " + fields + "/>" + parts + "</object>", faults);
    EXPECT_TRUE(faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().reason);
    return *Instantiate(*made).GetComponent<Monster>();
  }

  // One total for all handlers of a test: with several active, it tells how many achievements
  // there were but not whose they were.
  int achieved = 0;

 private:
  int _orcs = 0;
};

TEST_F(ObjectiveHandlersTest, TheFactoryRefusesUnusedKindsWrongCountsAndPositionsOutsideTheirEnums) {
  struct Case {
    ObjectiveType type;
    std::vector<int32_t> parameters;
    bool made;
  };
  // Destroy takes three positions: kind, death and world. The row 10, 20, 6 holds the highest
  // accepted value of each, and the refused rows go one past them in turn (11, 21, 7) or below
  // zero. The last row casts 42 to the enum to stand for a record whose type has no handler.
  const std::vector<Case> cases{
      {ObjectiveType::CompleteCombo, {3}, true},
      {ObjectiveType::CompleteCombo, {}, false},
      {ObjectiveType::CompleteWorld, {0}, true},
      {ObjectiveType::Destroy, {10, 20, 6}, true},
      {ObjectiveType::Destroy, {10, 20}, false},
      {ObjectiveType::Destroy, {11, 0, 0}, false},
      {ObjectiveType::Destroy, {0, 21, 0}, false},
      {ObjectiveType::Destroy, {0, 0, 7}, false},
      {ObjectiveType::Destroy, {-1, 0, 0}, false},
      {ObjectiveType::FindChest, {}, true},
      {ObjectiveType::Dash, {}, true},
      {ObjectiveType::Dash, {1}, false},
      {ObjectiveType::Unused, {}, false},
      {static_cast<ObjectiveType>(42), {}, false},
  };
  for (const Case& c : cases) {
    const auto handler = ObjectiveHandlersFactory::Create(ObjectiveData({"t"}, c.type, c.parameters));
    EXPECT_EQ(handler != nullptr, c.made) << static_cast<int>(c.type) << " with " << c.parameters.size();
  }
}

// Records store positions in an enum's value order, not the enum values themselves. Adding a
// member in the middle would therefore shift the meaning of the records that point past it, which
// these expectations would reveal.
TEST_F(ObjectiveHandlersTest, PositionsCountMembersInAscendingValueOrder) {
  EXPECT_EQ(ObjectiveHandlersFactory::ToDestroyableObjectType(10), DestroyableObjectType::Orc);
  EXPECT_EQ(ObjectiveHandlersFactory::ToDestroyableObjectType(5), DestroyableObjectType::VolcanoStoneBlock);
  EXPECT_EQ(ObjectiveHandlersFactory::ToDeathType(6), DeathType::Abyss);
  EXPECT_EQ(ObjectiveHandlersFactory::ToDeathType(8), DeathType::Flail) << "Abyss and Windmill come first";
  EXPECT_EQ(ObjectiveHandlersFactory::ToDeathType(19), DeathType::Weapon);
  EXPECT_EQ(ObjectiveHandlersFactory::ToDeathType(20), DeathType::Any);
  EXPECT_EQ(ObjectiveHandlersFactory::ToObjectiveWorldName(2), ObjectiveWorldName::Volcano);
  EXPECT_EQ(ObjectiveHandlersFactory::ToObjectiveWorldName(6), ObjectiveWorldName::Any);
}

TEST_F(ObjectiveHandlersTest, AComboCountsEachTimeItReachesItsLengthExactly) {
  auto handler = Active(ObjectiveType::CompleteCombo, {3});
  // The counter passes 3 twice, once on the way up to 5 and once after the drop to 0, which gives
  // 2. A test for "3 or more" would also count 4 and 5 and give 4.
  for (int points : {1, 2, 3, 4, 5, 0, 1, 2, 3}) Combo::Points().SetValue(points);
  EXPECT_EQ(achieved, 2);
}

TEST_F(ObjectiveHandlersTest, AWorldCountsOnlyWhenThatWorldIsComplete) {
  auto handler = Active(ObjectiveType::CompleteWorld, {static_cast<int>(WorldName::Volcano)});
  LevelController::WorldComplete.Invoke(WorldName::Summerland);
  LevelController::WorldComplete.Invoke(WorldName::Volcano);
  EXPECT_EQ(achieved, 1);
}

TEST_F(ObjectiveHandlersTest, DashesCountEveryScoredPoint) {
  auto dash = Active(ObjectiveType::Dash, {});
  // The event needs a character to pass along; the same hero dashing twice counts twice, so dashes
  // are not told apart by who makes them.
  auto& hero = GameObject::Create("Hero").AddComponent<CharacterController>();
  GameController::PlayerDashed.Invoke(hero);
  GameController::PlayerDashed.Invoke(hero);
  EXPECT_EQ(achieved, 2);
}

TEST_F(ObjectiveHandlersTest, MonsterDeathsPassTheDeathTheWorldAndTheKindFilters) {
  Monster& plain = Orc("");
  // This orc carries both the boss and the big flag, so it satisfies kinds 3 and 2 alike. Those
  // rows show that such an orc counts, not which flag each kind reads.
  Monster& boss = Orc("IsBoss=\"true\" _isBig=\"true\"");
  Monster& hairy = Orc("_isHairy=\"true\"");
  Monster& armed = Orc("AxeWeapon=\"./Axe\"", "<object name=\"Axe\"/>");
  Monster& shielded = Orc("Shield=\"./Shield\"", "<object name=\"Shield\"/>");
  struct Case {
    std::vector<int32_t> parameters;  // kind, death, world positions
    Monster* monster;
    DeathType death;
    WorldName world;
    bool counts;
  };
  // A row counts only if all three filters pass. In 10, 0, 2 the kind is an orc, death 0 lets
  // everything through and world 2 is Volcano, so the same sword death is refused in Summerland
  // and counted in Volcano. The special kinds are paired with an orc lacking the feature, to show
  // that being an orc is not enough.
  const std::vector<Case> cases{
      {{10, 20, 6}, &plain, DeathType::Sword, WorldName::Summerland, true},
      {{10, 0, 0}, &boss, DeathType::Abyss, WorldName::Tropics, true},  // Undefined filters let all through
      {{10, 2, 0}, &plain, DeathType::Sword, WorldName::Summerland, true},
      {{10, 2, 0}, &plain, DeathType::Axe, WorldName::Summerland, false},
      {{10, 19, 0}, &plain, DeathType::Sword, WorldName::Summerland, false},  // a death has one flag, Weapon many
      {{10, 0, 2}, &plain, DeathType::Sword, WorldName::Summerland, false},
      {{10, 0, 2}, &plain, DeathType::Sword, WorldName::Volcano, true},
      {{3, 0, 0}, &boss, DeathType::Sword, WorldName::Summerland, true},
      {{3, 0, 0}, &plain, DeathType::Sword, WorldName::Summerland, false},
      {{2, 0, 0}, &boss, DeathType::Sword, WorldName::Summerland, true},
      {{8, 0, 0}, &hairy, DeathType::Sword, WorldName::Summerland, true},
      {{8, 0, 0}, &plain, DeathType::Sword, WorldName::Summerland, false},
      {{7, 0, 0}, &armed, DeathType::Sword, WorldName::Summerland, true},
      {{6, 0, 0}, &shielded, DeathType::Sword, WorldName::Summerland, true},
      {{6, 0, 0}, &armed, DeathType::Sword, WorldName::Summerland, false},
      {{9, 0, 0}, &plain, DeathType::Sword, WorldName::Summerland, false},
      {{1, 0, 0}, &plain, DeathType::TnT, WorldName::Summerland, false},  // barrels count barrels only
  };
  for (const Case& c : cases) {
    // Starting from zero keeps the rows independent, so each expects exactly 1 or 0.
    achieved = 0;
    auto handler = Active(ObjectiveType::Destroy, c.parameters);
    // Stops here on a refused record, since the end of the loop body calls through the pointer.
    ASSERT_NE(handler, nullptr);
    // The world is set after the handler was activated and still decides the outcome, so the
    // filter has to look at the world when the death happens and must not remember it from
    // activation.
    LevelController::CurrentWorldName().SetValue(c.world);
    Monster::Died.Invoke(*c.monster, nullptr, c.death);
    EXPECT_EQ(achieved, c.counts ? 1 : 0) << "kind " << c.parameters[0] << " death " << c.parameters[1] << " world "
                                          << c.parameters[2] << " in " << EnumText(c.world);
    // Switched off before the next row, so that the next death reaches only that row's handler.
    handler->Activate(false);
  }
}

TEST_F(ObjectiveHandlersTest, BarrelsBridgesAndBouldersCountInTheirWorldWhateverTheDeathFilter) {
  GameObject& object = GameObject::Create("Things");
  auto& barrel = object.AddComponent<TntScript>();
  auto& bridge = object.AddComponent<BridgeScript>();
  auto& boulder = object.AddComponent<BoulderScript>();
  auto barrels = Active(ObjectiveType::Destroy, {1, 2, 2});  // Volcano; a sword filter means nothing here
  auto bridges = Active(ObjectiveType::Destroy, {4, 0, 0});
  auto boulders = Active(ObjectiveType::Destroy, {5, 0, 2});
  // The barrel handler wants world 2, Volcano, so this one is not counted. The bridge below counts
  // in Summerland because its world position is 0. After the change to Volcano the barrel and the
  // boulder add one each: 0, 1, then 3.
  TntScript::Destroyed.Invoke(barrel);  // in Summerland
  EXPECT_EQ(achieved, 0);
  BridgeScript::Destroyed.Invoke(bridge);
  EXPECT_EQ(achieved, 1);
  LevelController::CurrentWorldName().SetValue(WorldName::Volcano);
  TntScript::Destroyed.Invoke(barrel);
  BoulderScript::Destroyed.Invoke(boulder);
  EXPECT_EQ(achieved, 3);
}

TEST_F(ObjectiveHandlersTest, ActivationsPairAndADeactivatedHandlerCountsNothing) {
  Monster& plain = Orc("");
  auto handler = Active(ObjectiveType::Destroy, {10, 0, 0});
  handler->Activate(false);
  // If switching off had left a subscription behind, switching on again would make a second one
  // and the single death below would count 2.
  handler->Activate(true);
  Monster::Died.Invoke(plain, nullptr, DeathType::Sword);
  EXPECT_EQ(achieved, 1);
  handler->Activate(false);
  Monster::Died.Invoke(plain, nullptr, DeathType::Sword);
  EXPECT_EQ(achieved, 1);
  handler->Activate(true);
  handler.reset();  // a handler dropped while active leaves nothing behind to call
  Monster::Died.Invoke(plain, nullptr, DeathType::Sword);
  EXPECT_EQ(achieved, 1);
}

}  // namespace
}  // namespace korvath
