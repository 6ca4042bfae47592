#include <gtest/gtest.h>

#include "level/LevelController.h"
#include "level/trees/Tree.h"
#include "level/trees/TreeHolder.h"
#include "level/trees/TreesController.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/Transform.h"
#include "round/GameController.h"

namespace korvath {
namespace {

class TreesTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    LevelController::CurrentWorldName().SetValue(WorldName::Summerland);
    GameController::Phase().SetValue(0);
    Templates::Define("test/oak", R"(<object name="Oak"><Tree/></object>)", _faults);
    Templates::Define("test/birch", R"(<object name="Birch"><Tree/></object>)", _faults);
    Templates::Define("test/palm", R"(<object name="Palm"><Tree/></object>)", _faults);
    GameObject* controller = Templates::Define("test/trees", R"(<object name="Trees">
  <TreesController _phaseTree="tree, birch" _classicTreesPrefs="test/oak" _birchPrefs="test/birch"
                   _sprucePrefs="" _cypressPrefs="" _palmsPrefs="test/palm" _deadTreesPrefs="" _pullHolder="./Pull"/>
  <object name="Pull" active="false"/>
</object>)",
                                               _faults);
    GameObject* block = Templates::Define("test/block", R"(<object name="Block">
  <TreeHolder Trees="./A0, ./A1"/>
  <object name="A0" position="5 0 20"/>
  <object name="A1" position="30 1 20"/>
</object>)",
                                          _faults);
    ASSERT_TRUE(_faults.All().empty());
    _controller = &Instantiate(*controller);
    _block = &Instantiate(*block, glm::vec3(100, 0, 0));
  }
  void TearDown() override {
    LevelController::CurrentWorldName().SetValue(WorldName::Summerland);
    GameController::Phase().SetValue(0);
    Templates::Clear();
    SceneTest::TearDown();
  }
  // The tree standing on an anchor of the block, by name; empty when there is none.
  std::string TreeOn(const char* anchor) const {
    Transform* at = _block->GetTransform().Find(anchor);
    if (!at || at->ChildCount() != 1) return {};
    return at->Child(0).GetGameObject().Name();
  }
  static int TreesMade() { return static_cast<int>(GameObject::FindObjectsOfType<Tree>(true).size()); }
  int Parked() const { return static_cast<int>(_controller->GetTransform().Find("Pull")->ChildCount()); }

  ContentErrors _faults;
  GameObject* _controller = nullptr;
  GameObject* _block = nullptr;
};

// Each anchor gets a tree of its own, standing where the anchor is; a block put away parks them, and the next
// visit takes the parked trees again before making any.
TEST_F(TreesTest, ABlockIsDressedFromThePoolAndGivesItsTreesBack) {
  EXPECT_EQ(TreeOn("A0"), "Oak");
  EXPECT_EQ(TreeOn("A1"), "Oak");
  EXPECT_EQ(TreesMade(), 2) << "the second anchor must not take the tree the first one just took";
  const Transform& second = *_block->GetTransform().Find("A1");
  EXPECT_EQ(second.Child(0).Position(), glm::vec3(130, 1, 20));
  EXPECT_TRUE(second.Child(0).GetGameObject().ActiveInHierarchy());
  for (int visit = 0; visit < 3; ++visit) {
    _block->SetActive(false);
    EXPECT_EQ(Parked(), 2);
    _block->SetActive(true);
    EXPECT_EQ(Parked(), 0);
    EXPECT_EQ(TreeOn("A1"), "Oak");
  }
  EXPECT_EQ(TreesMade(), 2);
}

// The kind follows the phase in Summerland and the world elsewhere; trees of the old kind go back to their own
// pool and are not handed out as the new kind.
TEST_F(TreesTest, TheKindFollowsThePhaseAndTheWorld) {
  TreesController& trees = *_controller->GetComponent<TreesController>();
  _block->SetActive(false);
  GameController::Phase().SetValue(1);
  EXPECT_EQ(trees.PhaseTree(), "birch");
  _block->SetActive(true);
  EXPECT_EQ(TreeOn("A0"), "Birch");
  _block->SetActive(false);
  EXPECT_EQ(Parked(), 4);
  LevelController::CurrentWorldName().SetValue(WorldName::Tropics);
  EXPECT_EQ(trees.PhaseTree(), "palms");
  _block->SetActive(true);
  EXPECT_EQ(TreeOn("A0"), "Palm");
  EXPECT_EQ(TreeOn("A1"), "Palm");
  _block->SetActive(false);
  EXPECT_EQ(Parked(), 6);
  EXPECT_EQ(trees.GetTreesPull("palms").size(), 2u);
  EXPECT_EQ(trees.GetTreesPull("tree").size(), 2u);
  EXPECT_EQ(&trees.GetTreesPrefs("no such kind"), &trees.GetTreesPrefs("tree"));
  LevelController::CurrentWorldName().SetValue(WorldName::Ghostland);
  EXPECT_EQ(trees.PhaseTree(), "dead_trees");
  LevelController::CurrentWorldName().SetValue(WorldName::Downhill);
  EXPECT_EQ(trees.PhaseTree(), "spruce");
}

// A world's first block is laid before the world changes: dressed again, it wears the new world's trees, and
// the old kind goes back to its pool.
TEST_F(TreesTest, ABlockDressedAgainTakesTheNewKind) {
  TreeHolder& holder = *_block->GetComponent<TreeHolder>();
  holder.Redress();
  EXPECT_EQ(TreeOn("A0"), "Oak") << "the kind has not changed: the trees stay";
  EXPECT_EQ(TreesMade(), 2);
  LevelController::CurrentWorldName().SetValue(WorldName::Tropics);
  holder.Redress();
  EXPECT_EQ(TreeOn("A0"), "Palm");
  EXPECT_EQ(TreeOn("A1"), "Palm");
  EXPECT_EQ(Parked(), 2);
  _block->SetActive(false);
  LevelController::CurrentWorldName().SetValue(WorldName::Summerland);
  _block->SetActive(true);
  EXPECT_EQ(TreeOn("A0"), "Oak");
  EXPECT_EQ(TreesMade(), 4) << "the parked oaks are taken again";
}

// A tree destroyed elsewhere leaves a dead entry that the pool drops; a new one is made in its place.
TEST_F(TreesTest, ADestroyedTreeIsReplaced) {
  TreesController& trees = *_controller->GetComponent<TreesController>();
  _block->SetActive(false);
  Destroy(_controller->GetTransform().Find("Pull")->Child(0).GetGameObject());
  Frames(1);
  _block->SetActive(true);
  EXPECT_EQ(TreeOn("A0"), "Oak");
  EXPECT_EQ(TreeOn("A1"), "Oak");
  EXPECT_EQ(trees.GetTreesPull("tree").size(), 2u);
}

}  // namespace
}  // namespace korvath
