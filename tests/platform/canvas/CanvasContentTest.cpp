/*
 * Builds a piece of interface from markup alone and clicks it. The text becomes a template,
 * Instantiate makes a live copy of it, and after layout a tap at the middle of the button has to
 * reach a method of a component on the parent object. Layout must come before the tap, because the
 * point is worked out from the button's rectangle.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"

namespace korvath::testing {

/// Hears the shop's clicks by name.
class ShopDoor final : public Component {
 public:
  std::vector<int> tabs;
  // Publishes the method under the name that the markup's onClick item gives; without it the click
  // would have nothing to find by that name.
  void Describe(Fields& fields) override { fields.Message("OpenTab", &ShopDoor::OpenTab); }

 private:
  void OpenTab(int tab) { tabs.push_back(tab); }
};
KORVATH_COMPONENT(ShopDoor);

namespace {

class CanvasContentTest : public CanvasTest {
 protected:
  void TearDown() override {
    // The templates made by a test are dropped here, so pointers returned by Define end with the
    // test.
    Templates::Clear();
    CanvasTest::TearDown();
  }
  ContentErrors faults;
};

TEST_F(CanvasContentTest, AnInterfaceIsWrittenInContent) {
  // The target ".." leads from Buy up to ShopUi, where ShopDoor sits, and the argument "2" arrives
  // as an int.
  GameObject* made = Templates::Define("test/shop_ui", R"(<object name="ShopUi">
  <Canvas portraitReference="720 1280" landscapeReference="1280 720" sortingOrder="2"/>
  <ShopDoor/>
  <object name="Buy">
    <RectTransform anchorMin="1 0" anchorMax="1 0" pivot="1 0" anchoredPosition="-20 20" sizeDelta="164 80"/>
    <CanvasImage color="#5cba5e" type="Sliced" border="24 20 24 26"/>
    <Button pressedColor="0.8 0.8 0.8">
      <onClick><item target=".." method="OpenTab" argument="2"/></onClick>
    </Button>
    <object name="Caption">
      <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="-20 -10"/>
      <Label text="Buy" size="34" bold="true" alignment="Center" shrinkToFit="true" outlineWidth="3"/>
    </object>
  </object>
</object>)",
                                       faults);
  ASSERT_TRUE(made) << (faults.All().empty() ? "" : faults.All().front().reason);
  GameObject& ui = Instantiate(*made);
  auto* buy = ui.GetTransform().Find("Buy")->GetGameObject().GetComponent<RectTransform>();
  canvas->Layout();
  ui.GetComponent<Canvas>()->Layout();
  // The button hangs 20 in from the right and 20 up from the bottom of a canvas 1280 wide: 1280 -
  // 20 = 1260, and 20 + 80 = 100 for the top, as y grows upwards.
  EXPECT_EQ(buy->CanvasRect().max, glm::vec2(1260, 100));
  EXPECT_EQ(ui.GetTransform().Find("Buy/Caption")->GetGameObject().GetComponent<Label>()->Text(), "Buy");
  Tap(ui.GetComponent<Canvas>()->CanvasToScreen(buy->CanvasRect().Center()));
  EXPECT_EQ(ui.GetComponent<ShopDoor>()->tabs, std::vector<int>{2});
}

}  // namespace
}  // namespace korvath::testing
