/*
 * Checks the prompt that refills spent hearts, once paid for in crowns and once free in the
 * tutorial. Each test sets the crowns, and the stage if needed, empties the hearts through the
 * panel, opens the prompt and calls Buy() directly. It then reads the outcome from the crowns, the
 * hearts panel and which screens are active.
 */
#include "windows/BuyHeartsConfirmationWindow.h"

#include <gtest/gtest.h>

#include "channel/VendraLogger.h"
#include "core/PlayerPrefs.h"
#include "core/data/GameData.h"
#include "core/data/GameDataResources.h"
#include "desktop/RecordingStandIn.h"
#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/Transform.h"
#include "progression/TutorialStage.h"
#include "ui/HeartsPanel.h"
#include "windows/ShortageScreen.h"

namespace korvath::testing {
namespace {

// The prompt with its three buttons, the hearts panel and the crowns shortage screen.
class BuyHeartsConfirmationWindowTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RecordingStandIn::Install();  // the shortage screen pulses
    VendraLogger::SetDebug(false);
    Content::SetRoot(KORVATH_CONTENT_DIR);
    // This stored preference outlives a test, so it is deleted before the panel is built and again
    // in TearDown; hearts left from an earlier run would upset the count.
    PlayerPrefs::DeleteKey("HeartRecovery");
    GameObject& root = Make("test/buy_hearts", R"(<object name="Root">
  <RectTransform/><Canvas/>
  <object name="Hearts"><HeartsPanel _recoveryTime="600" _maxHeart="5"/></object>
  <object name="Prompt" active="false">
    <RectTransform/>
    <BuyHeartsConfirmationWindow _buyHeartsButton="./Buy" _getFreeHeartsButton="./Free" _closeWindow="./Close"
                                 _recoverPrice="30"/>
    <object name="Buy"><RectTransform/></object>
    <object name="Free"><RectTransform/></object>
    <object name="Close"><RectTransform/></object>
  </object>
)" + kShortageScreen + "\n</object>");
    prompt = &root.GetTransform().Find("Prompt")->GetGameObject();
    shortage = &root.GetTransform().Find("Shortage/Screen")->GetGameObject();
  }
  void TearDown() override {
    GameData::SetTutorialStage(TutorialStage::None);
    PlayerPrefs::DeleteKey("HeartRecovery");
    RecordingStandIn::Uninstall();
    VendraLogger::SetDebug(true);
    Templates::Clear();
    SceneTest::TearDown();
  }
  // The prompt opens the way the hearts panel opens it: every heart spent.
  void Open() {
    // Each call spends one heart, and five match the panel's _maxHeart, so the panel must start
    // full. The ASSERT below leaves only this helper; the calling test would carry on.
    for (int i = 0; i < 5; ++i) HeartsPanel::Instance()->Revive();
    ASSERT_EQ(HeartsPanel::Instance()->RequestHearts(), 0);
    prompt->SetActive(true);
  }
  // Reads the button's own switch, whatever the state of the prompt above it.
  bool Shows(const char* button) const { return prompt->GetTransform().Find(button)->GetGameObject().ActiveSelf(); }
  static int Crowns() { return GameData::Resources::Crowns().Value().Decoded(); }

  GameObject* prompt = nullptr;
  GameObject* shortage = nullptr;
};

// Refilling costs the price; a player short of it is sent to the shortage screen and keeps his crowns.
TEST_F(BuyHeartsConfirmationWindowTest, HeartsCostTheirPriceInCrowns) {
  // One crown short of the price of 30, the closest case that must be refused.
  GameData::Resources::Crowns().SetValue(29);
  Open();
  EXPECT_TRUE(Shows("Buy") && Shows("Close"));
  EXPECT_FALSE(Shows("Free"));
  prompt->GetComponent<BuyHeartsConfirmationWindow>()->Buy();
  EXPECT_EQ(Crowns(), 29);
  EXPECT_TRUE(shortage->ActiveSelf());
  // The prompt stays open after the refusal, so the second purchase below needs no new opening.
  EXPECT_TRUE(prompt->ActiveSelf());
  EXPECT_EQ(HeartsPanel::Instance()->RequestHearts(), 0);

  // Exactly the price is enough, and leaves nothing.
  GameData::Resources::Crowns().SetValue(30);
  prompt->GetComponent<BuyHeartsConfirmationWindow>()->Buy();
  EXPECT_EQ(Crowns(), 0);
  EXPECT_FALSE(prompt->ActiveSelf());
  EXPECT_EQ(HeartsPanel::Instance()->RequestHearts(), 5);
}

// In the tutorial's revive lesson only the free button shows, and the refill costs nothing.
TEST_F(BuyHeartsConfirmationWindowTest, TheReviveLessonRefillsForNothing) {
  // The stage is set before the prompt opens, so that it is already in force when the buttons are
  // chosen.
  GameData::SetTutorialStage(TutorialStage::ReviveStartScreen);
  // With no crowns at all, any charge would have to end at the shortage screen.
  GameData::Resources::Crowns().SetValue(0);
  Open();
  EXPECT_FALSE(Shows("Buy") || Shows("Close"));
  EXPECT_TRUE(Shows("Free"));
  // The same call as for a paid refill; here the tutorial stage makes it free.
  prompt->GetComponent<BuyHeartsConfirmationWindow>()->Buy();
  EXPECT_EQ(Crowns(), 0);
  EXPECT_FALSE(shortage->ActiveSelf());
  EXPECT_FALSE(prompt->ActiveSelf());
  EXPECT_EQ(HeartsPanel::Instance()->RequestHearts(), 5);
}

}  // namespace
}  // namespace korvath::testing
