/*
 * Checks when component hooks fire: on adding, activation, enabling, destruction and during
 * frames. Recorder components write "label:Hook" lines to the fixture's journal through a static
 * pointer, and tests compare the whole sequence. The fixture sets that pointer after the scene is
 * reset and clears it before the next reset.
 */
#include "platform/scene/ComponentHooks.h"
#include "platform/scene/SceneFixture.h"

namespace korvath::testing {
namespace {

class LifecycleTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Recorder::journal = &journal;
  }
  void TearDown() override {
    // Cleared before the base TearDown, which unloads the scene and so runs more hooks; Recorder
    // skips a null journal. The pointer is static and would otherwise outlive the journal it
    // points to.
    Recorder::journal = nullptr;
    SceneTest::TearDown();
  }
  Recorder& Add(GameObject& object, std::string label) {
    auto& recorder = object.AddComponent<Recorder>();
    recorder.label = std::move(label);
    return recorder;
  }
  std::vector<std::string> journal;
};

TEST_F(LifecycleTest, AddingWakesAndEnablesInsideTheCallAndStartsBeforeTheFirstUpdate) {
  GameObject& object = GameObject::Create("A");
  Add(object, "a");
  // The label is set after AddComponent returned, so the hooks inside it still carry the default label.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  journal.clear();
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Start", "a:Update", "a:Update"}));
}

TEST_F(LifecycleTest, ParentsEnableBeforeChildrenAndInactiveObjectsWakeOnFirstActivation) {
  GameObject& parent = GameObject::Create("P");
  parent.SetActive(false);
  GameObject& child = GameObject::Create("C", &parent.GetTransform());
  // The child's component is added first, yet the parent's hooks come first below: the order
  // follows the hierarchy, not the order of adding.
  Add(child, "c");
  Add(parent, "p");
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
}

TEST_F(LifecycleTest, EnabledFlagIsApartFromActivityAndEachChangeFiresAtOnce) {
  GameObject& object = GameObject::Create("A");
  // The object is active and the component enabled here, so the first SetEnabled(false) is a real
  // change and fires OnDisable.
  Recorder& recorder = Add(object, "a");
  journal.clear();
  recorder.SetEnabled(false);
  recorder.SetEnabled(true);
  object.SetActive(false);
  recorder.SetEnabled(false);  // no hook: the object is inactive
  object.SetActive(true);      // still disabled: no hook
  recorder.SetEnabled(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:OnDisable", "a:OnEnable", "a:OnDisable", "a:OnEnable"}));
  EXPECT_TRUE(recorder.IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DestructionWaitsForTheFrameEndAndRunsDisableThenDestroy) {
  GameObject& object = GameObject::Create("A");
  Ref<Recorder> recorder(Add(object, "a"));
  Ref<GameObject> ref(object);
  Frames();
  journal.clear();
  Destroy(object);
  // A Ref stays valid while destruction is pending and turns false once it is carried out; using
  // it after that throws DeadReference.
  EXPECT_TRUE(ref);
  EXPECT_TRUE(object.DestroyPending());
  Scene::CarryOutDestruction();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(recorder);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
  EXPECT_THROW(ref->Name(), DeadReference);
}

TEST_F(LifecycleTest, TimedDestructionFollowsGameTime) {
  GameObject& object = GameObject::Create("A");
  Ref<GameObject> ref(object);
  Destroy(object, 0.5f);
  // 29 frames of 1/60 s make about 0.483 s, short of the 0.5 s delay; the 30th reaches it.
  Frames(29);
  EXPECT_TRUE(ref);
  Frames(1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentsWithoutUpdateLeaveTheListAndInactiveOnesCostNothing) {
  GameObject& object = GameObject::Create("A");
  object.AddComponent<Component>();
  Add(object, "a");
  Frames(2);
  // The plain Component does not override Update, so the Recorder alone is counted.
  EXPECT_EQ(Scene::UpdateCount(), 1u);
  object.SetActive(false);
  EXPECT_EQ(Scene::UpdateCount(), 0u);
}

class Thrower : public Component {
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
  GameObject& parent = GameObject::Create("Root");
  GameObject& child = GameObject::Create("Child", &parent.GetTransform());
  child.AddComponent<Thrower>();
  Add(parent, "p");
  Frames();
  // An ASSERT, since the lines below index errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Root/Child"), std::string::npos);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "p:Update"), journal.end());
  // The error was expected; left in the list, it would fail the test in TearDown.
  TakeErrors();
}

}  // namespace
}  // namespace korvath::testing
