/*
 * Checks that the scene copes with handlers that change it during a walk, and that copies,
 * searches, type lookups and transforms give the right results. Hooked runs a function supplied by
 * the test from its enable, update or disable hook, so a test can deactivate, reparent, destroy or
 * add objects at that exact moment. The functions capture test locals by reference, so a hook that
 * may still fire while the scene is cleared has to be dropped before the test ends.
 */
#include <gmock/gmock.h>

#include "platform/scene/SceneFixture.h"

namespace korvath::testing {
namespace {

using ::testing::ElementsAre;

// Runs a test-given action from one of its hooks.
class Hooked : public Component {
 public:
  // An empty function is skipped, so a test sets just the hooks it needs. Adding to an active
  // object enables the component inside AddComponent, before onEnable can be set; tests that want
  // the first enable start from an inactive object.
  std::function<void()> onEnable, onUpdate, onDisable;
  int updates = 0;

 private:
  void OnEnable() override {
    if (onEnable) onEnable();
  }
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void OnDisable() override {
    if (onDisable) onDisable();
  }
};

using TraversalTest = SceneTest;

TEST_F(TraversalTest, AHandlerMayDeactivateItsOwnObjectWhileItIsBeingEnabled) {
  GameObject& parent = GameObject::Create("P");
  parent.SetActive(false);
  GameObject& child = GameObject::Create("C", &parent.GetTransform());
  Hooked& first = parent.AddComponent<Hooked>();
  Hooked& second = parent.AddComponent<Hooked>();
  Hooked& below = child.AddComponent<Hooked>();
  int secondEnables = 0, belowEnables = 0;
  // Runs in the middle of the activation that line by line enables the parent's components and
  // then the child. Switching the parent off here has to stop the rest of that walk, so neither
  // `second` nor `below` is enabled.
  first.onEnable = [&] { parent.SetActive(false); };
  second.onEnable = [&] { ++secondEnables; };
  below.onEnable = [&] { ++belowEnables; };
  parent.SetActive(true);
  EXPECT_FALSE(parent.ActiveInHierarchy());
  EXPECT_EQ(secondEnables, 0);
  EXPECT_EQ(belowEnables, 0);
  EXPECT_FALSE(first.IsActiveAndEnabled());
}

TEST_F(TraversalTest, AHandlerMayReparentAChildWhileTheParentIsBeingEnabled) {
  GameObject& parent = GameObject::Create("P");
  parent.SetActive(false);
  GameObject& child = GameObject::Create("C", &parent.GetTransform());
  // Made inactive, so that moving the child here takes it out of the part of the scene being
  // activated.
  GameObject& elsewhere = GameObject::Create("E");
  elsewhere.SetActive(false);
  Hooked& hook = parent.AddComponent<Hooked>();
  Hooked& childHook = child.AddComponent<Hooked>();
  int childEnables = 0;
  childHook.onEnable = [&] { ++childEnables; };
  hook.onEnable = [&] { child.GetTransform().SetParent(&elsewhere.GetTransform()); };
  parent.SetActive(true);
  EXPECT_EQ(childEnables, 0);  // it went under an inactive parent before its turn came
  EXPECT_FALSE(child.ActiveInHierarchy());
  elsewhere.SetActive(true);
  // Exactly one enable: the interrupted activation left the child neither enabled already nor
  // marked so as to miss this one.
  EXPECT_EQ(childEnables, 1);
}

TEST_F(TraversalTest, UpdatesMayDestroyDeactivateAndAddDuringTheWalk) {
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  Hooked& first = a.AddComponent<Hooked>();
  Hooked& second = b.AddComponent<Hooked>();
  Frames();  // both started
  Ref<Hooked> added;
  int firstUpdates = 0;
  first.onUpdate = [&] {
    // Copied out during the update because `first` is destroyed at the end of the frame and cannot
    // be read afterwards. The value is 2: one update from the frame above and one from this frame.
    firstUpdates = first.updates;
    b.SetActive(false);
    Destroy(a);
    // The object is already waiting for destruction but still accepts a component, which then goes
    // with it.
    added = &a.AddComponent<Hooked>();
  };
  Frames();
  EXPECT_EQ(firstUpdates, 2);
  EXPECT_EQ(second.updates, 1);  // deactivated before its turn
  EXPECT_FALSE(added);           // gone with its object at the frame's end
}

TEST_F(TraversalTest, DisableAndEnableInOneFrameFireBoth) {
  GameObject& object = GameObject::Create("A");
  Hooked& hook = object.AddComponent<Hooked>();
  std::vector<std::string> seen;
  // Set after the component was added and first enabled, so the journal starts with the "off" of
  // the deactivation.
  hook.onEnable = [&] { seen.push_back("on"); };
  hook.onDisable = [&] { seen.push_back("off"); };
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_THAT(seen, ElementsAre("off", "on"));
  hook.onDisable = nullptr;  // `seen` goes before the scene is cleared
}

TEST_F(TraversalTest, InstantiateWakesAtThePositionBeforeTheParentIsSet) {
  GameObject& original = GameObject::Create("Orc");
  // A copy of an inactive object is inactive too, which leaves time to set its onEnable before it
  // wakes.
  original.SetActive(false);
  Hooked& hook = original.AddComponent<Hooked>();
  (void)hook;
  GameObject& holder = GameObject::Create("Holder");
  holder.GetTransform().SetLocalPosition({10, 0, 0});
  glm::vec3 seenAt{};
  // Starts as a parent that is not null, so the null found at the end proves that the handler ran
  // and saw no parent.
  Transform* seenParent = &holder.GetTransform();
  GameObject& copy = Instantiate(original, glm::vec3(3, 4, 0));
  EXPECT_FALSE(copy.ActiveSelf());
  copy.GetComponent<Hooked>()->onEnable = [&] {
    seenAt = copy.GetTransform().Position();
    seenParent = copy.GetTransform().Parent();
  };
  copy.SetActive(true);
  EXPECT_EQ(seenAt, glm::vec3(3, 4, 0));
  EXPECT_EQ(seenParent, nullptr);
  EXPECT_EQ(copy.Name(), "Orc");
}

TEST_F(TraversalTest, SearchesFindByBaseTypeWithOrWithoutInactive) {
  GameObject& root = GameObject::Create("Root");
  GameObject& hidden = GameObject::Create("Hidden", &root.GetTransform());
  root.AddComponent<Hooked>();
  hidden.AddComponent<Hooked>();
  hidden.SetActive(false);
  // `hidden` is inactive and left out by default; passing true includes it.
  EXPECT_EQ(GameObject::FindObjectsOfType<Hooked>().size(), 1u);
  EXPECT_EQ(GameObject::FindObjectsOfType<Component>(true).size(), 4u);  // two transforms, two hooks
  EXPECT_EQ(root.GetComponentsInChildren<Hooked>(true).size(), 2u);
  EXPECT_EQ(GameObject::Find("Root"), &root);
  // Find by path skips inactive objects as well, so the same path succeeds once the object is
  // active.
  EXPECT_EQ(GameObject::Find("Root/Hidden"), nullptr);
  hidden.SetActive(true);
  EXPECT_EQ(GameObject::Find("Root/Hidden"), &hidden);
  EXPECT_EQ(hidden.GetComponentInParent<Transform>(), &hidden.GetTransform());
}

// A handler interface that lies at an offset inside the components that take it.
class Tappable {
 public:
  virtual ~Tappable() = default;
  int taps = 0;
};
// Tappable is the second base, so its address differs from that of the component. A lookup has to
// return the adjusted pointer, not the component's address under another type.
class TappableHook final : public Hooked, public Tappable {};

TEST_F(TraversalTest, LookupsByTypeGiveTheSameAnswersWhenAskedAgain) {
  GameObject& plain = GameObject::Create("Plain");
  GameObject& tappable = GameObject::Create("Tappable");
  Hooked& hook = plain.AddComponent<Hooked>();
  TappableHook& both = tappable.AddComponent<TappableHook>();
  for (int round = 0; round < 2; ++round) {  // the second round is answered from what the first found
    SCOPED_TRACE(round);
    EXPECT_EQ(plain.GetComponent<Hooked>(), &hook);
    // A failed lookup is repeated in the second round too, so a remembered "none" is checked as
    // well as a remembered hit.
    EXPECT_EQ(plain.GetComponent<Tappable>(), nullptr);
    EXPECT_EQ(plain.GetComponent<TappableHook>(), nullptr);
    EXPECT_EQ(tappable.GetComponent<Hooked>(), &both);
    EXPECT_EQ(tappable.GetComponent<Tappable>(), static_cast<Tappable*>(&both));
    EXPECT_EQ(tappable.GetComponent<TappableHook>(), &both);
    EXPECT_THAT(tappable.GetComponents<Component>(), ElementsAre(&tappable.GetTransform(), &both));
    // The search for Hooked also finds the derived TappableHook, while the search for TappableHook
    // does not find the plain Hooked.
    EXPECT_EQ(GameObject::FindObjectsOfType<TappableHook>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Hooked>().size(), 2u);
  }
}

TEST_F(TraversalTest, TransformsKeepTheWorldPoseWhenReparented) {
  GameObject& parent = GameObject::Create("P");
  parent.GetTransform().SetLocalPosition({10, 0, 1});
  parent.GetTransform().SetLocalRotation(90);
  parent.GetTransform().SetLocalScale({2, 2});
  GameObject& child = GameObject::Create("C");
  child.GetTransform().SetPosition({10, 4, 3});
  child.GetTransform().SetParent(&parent.GetTransform());
  // The child lies (0, 4, 2) from the parent. Undoing the 90 degree turn gives (4, 0), and
  // dividing by the scale of 2 gives (2, 0). The scale has no z part, so z stays 3 - 1 = 2.
  const glm::vec3 local = child.GetTransform().LocalPosition();
  EXPECT_NEAR(local.x, 2, 1e-5);
  EXPECT_NEAR(local.y, 0, 1e-5);
  EXPECT_NEAR(local.z, 2, 1e-5);
  EXPECT_NEAR(child.GetTransform().Position().y, 4, 1e-5);
  EXPECT_EQ(child.GetTransform().Path(), "P/C");
  const uint64_t before = child.GetTransform().Version();
  parent.GetTransform().SetLocalRotation(0);
  // Moving a parent changes the child's world pose, so the child's version has to rise although
  // its local values did not change.
  EXPECT_GT(child.GetTransform().Version(), before);
}

TEST_F(TraversalTest, AnObjectCannotBecomeItsOwnDescendant) {
  GameObject& parent = GameObject::Create("P");
  GameObject& child = GameObject::Create("C", &parent.GetTransform());
  // This would close a loop in the hierarchy. The call is refused with one logged error and the
  // parent stays a root.
  parent.GetTransform().SetParent(&child.GetTransform());
  EXPECT_EQ(parent.GetTransform().Parent(), nullptr);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace korvath::testing
