/*
 * Taps shop rows and follows the crowns and coins to the stored balance. The fixture defines the
 * row template and then a canvas with the counters, an empty hidden screen and the confirmation
 * dialog, whose item is built from the same row. Row() fills a new row in the hidden screen and
 * then shows it. A tap on a free row leads straight to the grant; a tap on a priced row opens the
 * dialog, where closing means no and a tap on the dialog's own item means yes. Granted amounts are
 * read after Drawn(), since they fly to the counters over several frames.
 */
#include "windows/ShopItem.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataResources.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "windows/BuyItemConfirmationDialog.h"

namespace korvath::testing {
namespace {

// A shop with one row on a canvas whose counters the grant flies to; the row sits in a screen that starts hidden.
class ShopItemTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AnimationLibrary::Get().Clear();
    Content::SetRoot(KORVATH_CONTENT_DIR);
    // Calls to the Haptics plugin end in this stub for the length of a test; TearDown withdraws
    // it.
    PluginBridge::Serve("Haptics", [](std::string_view, const std::vector<std::string>&) { return std::string(); });
    for (const char* name : {"test/coin", "test/crown", "test/star"})
      Define(name,
             R"(<object name="Fly"><RectTransform sizeDelta="64 64"/><ResourceElement _speedCurve="0:40"/></object>)");
    // Has to be defined before the shop, whose dialog builds its item from this template.
    Define("test/row", R"(<object name="Row">
  <RectTransform sizeDelta="150 170"/><CanvasImage/><Button/>
  <ShopItem _button="." _titleResourceCount="./Count" _productIcon="./Icon" _price="./Price"/>
  <object name="Count"><RectTransform/><Label/></object>
  <object name="Icon"><RectTransform/><CanvasImage/></object>
  <object name="Price"><RectTransform/><Label/></object>
</object>)");
    ContentErrors faults;
    GameObject* made = Templates::Define("test/shop", R"(<object name="UI">
  <RectTransform/><Canvas/>
  <ResourcesSpawner _goldIconRectTransform="./Coin" _crownsIconRectTransform="./Crown" _starsIconRectTransform="./Star"
                    _canvasTransform="." _coinElement="test/coin" _crownElement="test/crown" _starElement="test/star"/>
  <object name="Coin"><RectTransform anchorMin="1 1" anchorMax="1 1" anchoredPosition="-40 -40" sizeDelta="60 60"/></object>
  <object name="Crown"><RectTransform anchorMin="1 1" anchorMax="1 1" anchoredPosition="-240 -40" sizeDelta="60 60"/></object>
  <object name="Star"><RectTransform anchorMin="1 1" anchorMax="1 1" anchoredPosition="-440 -40" sizeDelta="60 60"/></object>
  <object name="Screen" active="false"><RectTransform anchorMin="0 0" anchorMax="1 1"/></object>
  <object name="Confirm" active="false">
    <RectTransform/><BackButtonHandler/>
    <BuyItemConfirmationDialog _backButtonHandler="." _shopItem="./Item"/>
    <object name="Item" from="test/row"/>
  </object>
</object>)",
                                         faults);
    // Stops SetUp when the template is faulty, so the lines below do not use a null pointer and
    // the test body is skipped.
    ASSERT_TRUE(made && faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().Text());
    ui = &Instantiate(*made);
    canvas = ui->GetComponent<Canvas>();
    screen = &ui->GetTransform().Find("Screen")->GetGameObject();
    dialog = ui->GetTransform().Find("Confirm")->GetGameObject().GetComponent<BuyItemConfirmationDialog>();
  }
  void TearDown() override {
    PluginBridge::Unserve("Haptics");
    Templates::Clear();
    SceneTest::TearDown();
  }
  static void Define(const std::string& name, const std::string& xml) {
    ContentErrors faults;
    EXPECT_TRUE(Templates::Define(name, xml, faults) && faults.All().empty());
  }
  // A row filled while its screen is hidden, as the shop fills its rows, then shown.
  ShopItem& Row(const ShopItemDescription& description) {
    ContentErrors faults;
    // Passing the component instead of the object returns the ShopItem of the new copy. The parent
    // is inactive, so the row is not active in the scene yet.
    ShopItem& row = Instantiate(*Templates::Find("test/row", faults)->GetComponent<ShopItem>(), std::nullopt,
                                &screen->GetTransform());
    // Filled before the screen is switched on: a handler added both here and on activation would
    // then show up as a double grant.
    row.Initialize(description, dialog);
    screen->SetActive(true);
    return row;
  }
  void Drawn(int frames) {
    for (int i = 0; i < frames; ++i) {
      canvas->Layout();
      Frames(1);
    }
  }
  static int Balance(ResourceType type) {
    using Resources = GameData::Resources;
    return static_cast<int32_t>(type == ResourceType::Crowns ? Resources::Crowns() : Resources::Coins());
  }

  GameObject* ui = nullptr;
  Canvas* canvas = nullptr;
  GameObject* screen = nullptr;
  BuyItemConfirmationDialog* dialog = nullptr;
};

// A row that gives crowns is granted on the tap, free; filled before it was shown it still grants once a tap.
TEST_F(ShopItemTest, ACrownRowFilledWhileHiddenGrantsOnceATapForNothing) {
  ShopItem& row = Row(ShopItemDescription("crowns", ResourceType::Crowns, 25, 0));
  const int crowns = Balance(ResourceType::Crowns);
  row.EngineButton()->Clicked.Invoke();
  EXPECT_FALSE(dialog->IsShown());
  Drawn(90);
  // A second grant would read as 50 more crowns instead of 25.
  EXPECT_EQ(Balance(ResourceType::Crowns), crowns + 25);
}

// A priced row asks first: no buys nothing; yes with exactly the price leaves no crowns and grants once.
TEST_F(ShopItemTest, APricedRowChargesItsPriceOnceOnYes) {
  ShopItem& row = Row(ShopItemDescription("coins", ResourceType::Coins, 100, 5));
  // Set to exactly the price, so a check that asks for more crowns than the price would refuse the
  // purchase.
  GameData::Resources::Crowns().SetValue(5);
  const int coins = Balance(ResourceType::Coins);
  row.EngineButton()->Clicked.Invoke();
  ASSERT_TRUE(dialog->IsShown());
  dialog->Close();
  // The frames give a grant started in spite of the refusal time to reach the balance.
  Drawn(90);
  EXPECT_EQ(Balance(ResourceType::Crowns), 5);
  EXPECT_EQ(Balance(ResourceType::Coins), coins);
  row.EngineButton()->Clicked.Invoke();
  ASSERT_TRUE(dialog->IsShown());
  ui->GetTransform().Find("Confirm/Item")->GetGameObject().GetComponent<ShopItem>()->EngineButton()->Clicked.Invoke();
  EXPECT_FALSE(dialog->IsShown());
  // The price is gone before a frame has passed, while the coins are counted after the frames
  // below.
  EXPECT_EQ(Balance(ResourceType::Crowns), 0);
  Drawn(90);
  EXPECT_EQ(Balance(ResourceType::Coins), coins + 100);
}

}  // namespace
}  // namespace korvath::testing
