/*
 * Checks how XML text becomes templates, and how methods declared in Describe are called by name.
 * The template tests pass text through Define and then look either at the object returned or at
 * the faults gathered, because refused content gives null. The message and Invoke tests skip the
 * loader: they add a Vent to a live object and read its `erupted` and `charged` counters.
 */
#include <gmock/gmock.h>

#include "platform/content/ContentFixture.h"

namespace korvath::testing {
KORVATH_COMPONENT(Vent);

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(ContentTest, EveryKindOfFieldIsRead) {
  // Reference paths start at the object that holds the component: "./Nozzle" is a child, "." the
  // object itself and ".." its parent. The same path gives _target a GameObject and _blade the
  // Vent on it, by the type of the Ref.
  GameObject* vent = Define("vent", R"(<object name="Vent" position="1 2 3" layer="9" tag="Hazard">
  <Vent _fuse="1.5" _count="3" _label="hot" _kind="Saw" _tint="#ff000080" _offset="0.5 -1" _target="./Nozzle"
        _blade="./Nozzle" _weights="1, 2.5, 3">
    <_drops><item weight="2" target="."/><item weight="0.5"/></_drops>
    <_main weight="4"/>
  </Vent>
  <object name="Nozzle"><Vent _target=".."/></object>
</object>)");
  ASSERT_TRUE(vent) << faults.All().front().Text();
  Vent& v = *vent->GetComponent<Vent>();
  EXPECT_EQ(v._fuse, 1.5f);
  EXPECT_EQ(v._count, 3);
  EXPECT_EQ(v._label, "hot");
  EXPECT_EQ(v._kind, Hazard::Saw);
  // The last pair of digits in #ff000080 is alpha: 0x80 is 128, stored as a fraction of 255.
  EXPECT_FLOAT_EQ(v._tint.a, 128 / 255.0f);
  EXPECT_EQ(v._offset, glm::vec2(0.5f, -1));
  GameObject& nozzle = vent->GetTransform().Child(0).GetGameObject();
  EXPECT_EQ(v._target.Get(), &nozzle);
  EXPECT_EQ(v._blade.Get(), nozzle.GetComponent<Vent>());
  EXPECT_EQ(nozzle.GetComponent<Vent>()->_target.Get(), vent);
  EXPECT_THAT(v._weights, ElementsAre(1, 2.5f, 3));
  ASSERT_EQ(v._drops.size(), 2u);
  EXPECT_EQ(v._drops[0].target.Get(), vent);
  EXPECT_EQ(v._drops[1].weight, 0.5f);
  EXPECT_EQ(v._main.weight, 4);
  EXPECT_EQ(vent->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(vent->Layer(), 9);
  EXPECT_TRUE(vent->CompareTag("Hazard"));
  // A template is a pattern to copy from, so reading one must not put its object into the scene.
  EXPECT_FALSE(vent->InScene());
}

TEST_F(ContentTest, FaultsAreRefusedWithTheirLineAndReason) {
  EXPECT_FALSE(Define("bad", R"(<object>
  <Vent _fuse="0" _count="x" _target="./Nowhere" _nose="1"/>
  <Volcano/>
  <Vent _count="11" _kind="Ice" _target="." _weights="1, -2"/>
</object>)"));
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("2: bad value 'x' for _count"), HasSubstr("2: unknown field '_nose'"),
                                    HasSubstr("3: unknown component 'Volcano'"), HasSubstr("4: bad value 'Ice'"),
                                    HasSubstr("2: missing reference './Nowhere' for _target of Vent: no object"),
                                    HasSubstr("2: _fuse of Vent: 0 breaks the rule Above(0)"),
                                    HasSubstr("4: _count of Vent: 11 breaks the rule Range(0, 10)"),
                                    HasSubstr("4: _weights of Vent: entry 1 = -2 breaks the rule AtLeast(0)")));
}

TEST_F(ContentTest, AReferenceIsRequiredUnlessOptional) {
  EXPECT_FALSE(Define("lonely", "<object><Vent/></object>"));
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("1: _target of Vent: missing reference")));
}

TEST_F(ContentTest, TemplatesExtendTemplatesAndOverrideInPlace) {
  ASSERT_TRUE(Define(
      "base", R"(<object name="Base"><Vent _fuse="3" _target="./Arm"/><object name="Arm" position="1 0"/></object>)"));
  // Elements are merged into the copy of the base: <Vent> changes the inherited component instead
  // of adding another, "Arm" is matched by its name, and "Extra" matches nothing and becomes a new
  // child. So _fuse stays 3, _count becomes 2 and there are two children.
  GameObject* derived = Define("derived", R"(<object from="base" position="5 0">
  <Vent _count="2"/>
  <object name="Arm" position="2 0"/>
  <object name="Extra"/>
</object>)");
  ASSERT_TRUE(derived);
  EXPECT_EQ(derived->Name(), "derived");  // a template without a name is named after its file
  ASSERT_EQ(derived->GetComponents<Vent>().size(), 1u);
  Vent& vent = *derived->GetComponent<Vent>();
  EXPECT_EQ(vent._fuse, 3);
  EXPECT_EQ(vent._count, 2);
  ASSERT_EQ(derived->GetTransform().ChildCount(), 2);
  Transform& arm = derived->GetTransform().Child(0);
  EXPECT_EQ(arm.LocalPosition().x, 2);
  EXPECT_EQ(vent._target.Get(), &arm.GetGameObject());  // remapped into the derived copy
  EXPECT_EQ(derived->GetTransform().LocalPosition().x, 5);
}

TEST_F(ContentTest, ATemplateThatExtendsItselfIsRefused) {
  // The base asked for is the template still being defined, so following it would go round without
  // end.
  EXPECT_FALSE(Define("loop", R"(<object from="loop"/>)"));
  EXPECT_FALSE(faults.Empty());
}

TEST_F(ContentTest, MessagesReachTheDeclaredMethodByName) {
  GameObject& object = GameObject::Create("V");
  Vent& vent = object.AddComponent<Vent>();
  object.SendMessage("Erupt");
  object.SendMessage("Charge", 3);
  // A message nobody takes is silent by default. The exact match on TakeErrors below proves it:
  // the one error there comes from the later call that passes true.
  object.SendMessage("Unknown");
  EXPECT_EQ(vent.erupted, 1);
  EXPECT_EQ(vent.charged, 3);
  object.SendMessage("Unknown", {}, true);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("V: no component takes the message Unknown")));
}

}  // namespace
}  // namespace korvath::testing

namespace korvath::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(ContentTest, InvokeCallsAMethodByNameAfterAGameTimeDelayUnlessCancelled) {
  Vent& vent = GameObject::Create("V").AddComponent<Vent>();
  vent.Invoke("Erupt", 0.5f);
  vent.Invoke("Erupt", 0.5f);
  // Calls to one method wait side by side without replacing each other, and a delay of zero runs
  // at once. That makes one eruption before any frame and three after the half second has passed.
  vent.Invoke("Erupt", 0);
  EXPECT_EQ(vent.erupted, 1);
  EXPECT_TRUE(vent.IsInvoking("Erupt"));
  Frames(30);
  EXPECT_EQ(vent.erupted, 3);
  vent.Invoke("Erupt", 0.1f);
  vent.CancelInvoke("Erupt");
  Frames(10);
  EXPECT_EQ(vent.erupted, 3);
  EXPECT_FALSE(vent.IsInvoking("Erupt"));
  // The name is looked up when Invoke is called, not when the delay ends, so the error is there
  // without running a frame.
  vent.Invoke("Nothing", 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no method Nothing to invoke")));
}

}  // namespace
}  // namespace korvath::testing
