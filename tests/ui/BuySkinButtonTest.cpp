#include "ui/BuySkinButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "channel/VendraLogger.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataResources.h"
#include "desktop/RecordingStandIn.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "windows/ShortageScreen.h"

namespace korvath::testing {
namespace {

// The game-over screen's helmet offer over the real helmet list.
class BuySkinButtonTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RecordingStandIn::Install();    // the short-of-stars popup pulses
    VendraLogger::SetDebug(false);  // the channel's traces of analytics events are error lines
    AnimationLibrary::Get().Clear();
    Content::SetRoot(KORVATH_CONTENT_DIR);
    ContentErrors faults;
    GameObject* made = Templates::Define("test/offer", R"(<object name="Offer">
  <RectTransform/><Canvas/>
  <object name="Card">
    <RectTransform/><CanvasImage/><Button/>
    <BuySkinButton _button="." _skinIcon="./Icon" _skinNameLabel="./Name" _skinPriceLabel="./Price"/>
    <object name="Icon"><RectTransform/><CanvasImage/></object>
    <object name="Name"><RectTransform/><Label/><TextLocalizator/></object>
    <object name="Price"><RectTransform/><Label/></object>
  </object>
)" + kShortageScreen + "\n</object>",
                                         faults);
    ASSERT_TRUE(made && faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().Text());
    GameObject& offer = Instantiate(*made);
    card = offer.GetTransform().Find("Card")->GetGameObject().GetComponent<BuySkinButton>();
    price = offer.GetTransform().Find("Card/Price")->GetGameObject().GetComponent<Label>();
    shortage = &offer.GetTransform().Find("Shortage/Screen")->GetGameObject();
  }
  void TearDown() override {
    // The game data stays in this process's memory: the helmets given here must not count for the next test.
    for (const char* helmet : {"red_dragon_armor", "viking_armor"}) GameData::Characters::Lock(helmet);
    GameData::Characters::SetTestDriveCharacterId("");
    RecordingStandIn::Uninstall();
    VendraLogger::SetDebug(true);
    SceneTest::TearDown();
  }
  void Tap() { card->EngineButton()->Clicked.Invoke(); }
  static int Stars() { return static_cast<int32_t>(GameData::Resources::Stars()); }

  BuySkinButton* card = nullptr;
  Label* price = nullptr;
  GameObject* shortage = nullptr;
};

// Lent for a test drive, the red dragon is not the player's: it is labelled and charged 300 stars, and with
// fewer the shortage screen opens for stars, it stays lent and nothing is taken.
TEST_F(BuySkinButtonTest, ARedDragonOnATestDriveIsPaidForLikeALockedOne) {
  GameData::Characters::Unlock("red_dragon_armor");
  GameData::Characters::SetTestDriveCharacterId("red_dragon_armor");
  ASSERT_FALSE(GameData::Characters::IsCollected("red_dragon_armor"));
  card->SetData("red_dragon_armor");
  EXPECT_EQ(price->Text(), "300");
  GameData::Resources::Stars().SetValue(299);
  const size_t before = PluginBridge::Calls().size();
  Tap();
  EXPECT_EQ(Stars(), 299);
  EXPECT_TRUE(shortage->ActiveSelf());
  EXPECT_EQ(
      std::count_if(PluginBridge::Calls().begin() + static_cast<std::ptrdiff_t>(before), PluginBridge::Calls().end(),
                    [](const PluginBridge::Record& call) { return call.className == RecordingStandIn::kHaptics; }),
      1)
      << "the shortage screen opens once";
  EXPECT_FALSE(GameData::Characters::IsCollected("red_dragon_armor"));
  shortage->SetActive(false);
  GameData::Resources::Stars().SetValue(300);
  Tap();
  EXPECT_EQ(Stars(), 0);
  EXPECT_FALSE(shortage->ActiveSelf());
  EXPECT_TRUE(GameData::Characters::IsCollected("red_dragon_armor"));
}

// Any other helmet is offered without a price and given on the tap.
TEST_F(BuySkinButtonTest, AnyOtherHelmetIsGivenForNothing) {
  ASSERT_NE(GameData::Characters::IsUnlocked("viking_armor"), SecureBoolean::True());
  card->SetData("viking_armor");
  EXPECT_EQ(price->Text(), "");
  GameData::Resources::Stars().SetValue(50);
  Tap();
  EXPECT_EQ(Stars(), 50);
  EXPECT_EQ(GameData::Characters::IsUnlocked("viking_armor"), SecureBoolean::True());
}

}  // namespace
}  // namespace korvath::testing
