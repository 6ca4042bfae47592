#include "windows/ElementResourceLabel.h"

#include <gtest/gtest.h>

#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/Transform.h"

namespace korvath {
namespace {

class ElementResourceLabelTest : public testing::SceneTest {
 protected:
  void TearDown() override {
    Templates::Clear();
    SceneTest::TearDown();
  }
};

// The count shows as that many icons under the label: more are made as it grows, none is thrown away as it
// shrinks, and the first ones made are the ones that show.
TEST_F(ElementResourceLabelTest, ShowsExactlyTheFirstValueCopiesAndKeepsTheRest) {
  ContentErrors faults;
  Templates::Define("test/star", R"(<object name="Star"/>)", faults);
  GameObject* made = Templates::Define(
      "test/stars_label",
      R"(<object name="Stars"><ElementResourceLabel _resourceType="Stars" _elementTemplate="test/star"/></object>)",
      faults);
  ASSERT_TRUE(faults.All().empty());
  GameObject& object = Instantiate(*made);
  auto& label = *object.GetComponent<ElementResourceLabel>();
  EXPECT_EQ(label.Value(), 0);
  struct Step {
    int value;
    size_t made;
  };
  for (const Step step : {Step{3, 3}, Step{1, 3}, Step{0, 3}, Step{5, 5}, Step{2, 5}}) {
    label.SetValue(step.value);
    EXPECT_EQ(label.Value(), step.value);
    const Transform& row = object.GetTransform();
    ASSERT_EQ(static_cast<size_t>(row.ChildCount()), step.made) << "after " << step.value;
    for (int i = 0; i < row.ChildCount(); ++i)
      EXPECT_EQ(row.Child(i).GetGameObject().ActiveSelf(), i < step.value) << step.value << " " << i;
  }
}

}  // namespace
}  // namespace korvath
