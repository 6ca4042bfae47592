/*
 * Checks what instantiating copies: fields, the enabled and active states, and references. A
 * reference to something inside the copied tree must lead to its counterpart in the copy, while
 * one that leads outside keeps its target. This holds for objects, components and entries in lists
 * alike.
 */
#include "platform/content/ContentFixture.h"

namespace korvath::testing {
namespace {

using CloneTest = ContentTest;

TEST_F(CloneTest, InnerReferencesPointIntoTheCopyAndOuterOnesStay) {
  GameObject& outside = GameObject::Create("Outside");
  GameObject* original = Define("spitter", R"(<object name="Spitter">
  <Vent _fuse="4" _target="./Mouth" _blade="./Mouth"><_drops><item target="./Mouth"/></_drops></Vent>
  <object name="Mouth" active="false"><Vent _target="/Outside"/></object>
</object>)");
  ASSERT_EQ(original, nullptr);  // a template cannot point into the scene
  // Drops the faults of the refused text before the corrected one is defined.
  faults = {};
  original = Define("spitter", R"(<object name="Spitter">
  <Vent _fuse="4" _target="./Mouth" _blade="./Mouth"><_drops><item target="./Mouth"/></_drops></Vent>
  <object name="Mouth" active="false"><Vent _target=".."/></object>
</object>)");
  ASSERT_TRUE(original);
  Vent& source = *original->GetComponent<Vent>();
  // Set in code, because template text cannot name a scene object. It is the one reference that
  // leads out of the tree.
  source._main.target = &outside;

  // Cloning through a component copies its whole object with its children and returns the matching
  // component of the copy.
  Vent& copy = Instantiate(source, glm::vec3(7, 0, 0));
  GameObject& root = copy.GetGameObject();
  GameObject& mouth = root.GetTransform().Child(0).GetGameObject();
  EXPECT_NE(&root, original);
  EXPECT_EQ(root.Name(), "Spitter");
  EXPECT_TRUE(root.InScene());
  EXPECT_EQ(root.GetTransform().Position().x, 7);
  EXPECT_EQ(copy._fuse, 4);
  EXPECT_EQ(copy._target.Get(), &mouth);
  // The reference is to a component, so the path leads to the object and the Vent on it is taken.
  EXPECT_EQ(copy._blade.Get(), mouth.GetComponent<Vent>());
  ASSERT_EQ(copy._drops.size(), 1u);
  EXPECT_EQ(copy._drops[0].target.Get(), &mouth);
  EXPECT_EQ(copy._main.target.Get(), &outside);
  // Points upward, from child to root, and must reach the root of the copy and not that of the
  // template.
  EXPECT_EQ(mouth.GetComponent<Vent>()->_target.Get(), &root);
  EXPECT_FALSE(mouth.ActiveSelf());
  EXPECT_EQ(source._target.Get(), &original->GetTransform().Child(0).GetGameObject());  // the template is untouched
  // Takes the errors left by the first definition, which was meant to fail.
  TakeErrors();
}

TEST_F(CloneTest, ALiveObjectCanBeCloned) {
  GameObject& live = GameObject::Create("Live");
  Vent& vent = live.AddComponent<Vent>();
  vent._count = 5;
  vent.SetEnabled(false);
  GameObject& copy = Instantiate(live);
  EXPECT_EQ(copy.GetComponent<Vent>()->_count, 5);
  EXPECT_FALSE(copy.GetComponent<Vent>()->Enabled());
  // The original and its copy, both in the scene and both disabled.
  EXPECT_EQ(GameObject::FindObjectsOfType<Vent>(true).size(), 2u);
}

}  // namespace
}  // namespace korvath::testing
