/*
 * Checks how the channel's interface components change a layout or call the plugin bridge. Layouts
 * are written as small XML templates, instantiated, and then driven by frames, by the orientation
 * event or by invoking a button's click directly. Expected positions are worked out from the
 * authored anchors, offsets and sizes. Screen size, scene and served bridge classes are shared by
 * the process, so cases set what they depend on and take their bridge handlers out again.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "channel/BannerLayout.h"
#include "channel/VendraPromotion.h"
#include "core/StoreFixture.h"
#include "core/data/GameData.h"
#include "core/texts/LocalizationText.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/GridLayout.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/input/Screen.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFixture.h"
#include "round/GameplayCamera.h"
#include "ui/ButtonComponent.h"
#include "ui/LanguageWindow.h"

namespace korvath {
namespace {

// Defines a template from the text and returns a new instance of it. Faults in the text fail the
// test with the first reason. The template must have been made, since it is dereferenced right
// after.
GameObject& Make(std::string_view name, std::string_view xml) {
  ContentErrors faults;
  GameObject* made = Templates::Define(name, xml, faults);
  EXPECT_TRUE(faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().reason);
  return Instantiate(*made);
}

class ChannelWindowsTest : public testing::SceneTest {};

// The banner cases do not use the scene fixture, so they empty the scene themselves. Destruction
// is carried out at once because no frame runs in between, and the clocks restart so that the next
// scene begins from zero.
void ResetScene() {
  Scene::Unload(false);
  Scene::CarryOutDestruction();
  FrameLoop::ResetClocks();
}

// The authored grid is 600 wide in a parent of 480, a factor of 0.8: cell width 100 becomes 80 and
// spacing 20 becomes 16, while the cell height stays 50. With a parent of 700 the 600 fits, and
// the authored 100 and 20 return.
TEST_F(ChannelWindowsTest, TheGridNarrowsToItsParentOnceAWidthChangesAndComesBack) {
  GameObject& root = Make("test/grid", R"(<object name="Root"><Canvas/>
  <object name="Parent"><RectTransform anchorMin="0.5 0.5" anchorMax="0.5 0.5" sizeDelta="480 300"/>
    <object name="Grid"><RectTransform anchorMin="0.5 0.5" anchorMax="0.5 0.5" sizeDelta="600 300"/>
      <GridLayout cellSize="100 50" spacing="20 10"/>
      <GridScaler _grid="." _rectTransform="." _parentRect=".."/>
    </object>
  </object>
</object>)");
  Screen::SetSize({1280, 720});
  RectTransform& parent = *root.GetTransform().Find("Parent")->GetGameObject().GetComponent<RectTransform>();
  RectTransform& grid = *parent.GetTransform().Find("Grid")->GetGameObject().GetComponent<RectTransform>();
  GridLayout& layout = *grid.GetGameObject().GetComponent<GridLayout>();
  Canvas& canvas = *root.GetComponent<Canvas>();
  // A frame as the game has it: the scaler's step, then the layout that drawing does.
  auto frame = [&] {
    Frames(1);
    canvas.Layout();
  };
  // Two frames follow each change: layout comes after the scaler's step, so sizes settled in the
  // first frame are there for the scaler in the second.
  frame();
  frame();
  EXPECT_FLOAT_EQ(layout.CellSize().x, 80);
  EXPECT_FLOAT_EQ(layout.Spacing().x, 16);
  EXPECT_FLOAT_EQ(layout.CellSize().y, 50);
  grid.SetSizeDelta({900, 300});  // the parent did not change: the grid is left alone
  frame();
  frame();
  EXPECT_FLOAT_EQ(layout.CellSize().x, 80);
  parent.SetSizeDelta({700, 300});
  grid.SetSizeDelta({600, 300});
  frame();
  frame();
  EXPECT_FLOAT_EQ(layout.CellSize().x, 100);
  EXPECT_FLOAT_EQ(layout.Spacing().x, 20);
}

TEST_F(ChannelWindowsTest, MarginsComeOnlyOnVeryElongatedScreens) {
  GameObject& root = Make("test/margins", R"(<object name="Root"><Canvas/>
  <object name="One"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/></object>
  <object name="Two"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/></object>
  <ScreenController _screen1="./One" _screen2="./Two" _canvasScaler1="." _canvasScaler2="."
                    _portraitSideOffsetS8="20" _portraitBotOffsetS8="40" _landscapeSideOffsetS8="60"
                    _portraitScalerMatchGalaxy="0" _landscapeScalerMatchGalaxy="1"/>
</object>)");
  RectTransform& one = *root.GetTransform().Find("One")->GetGameObject().GetComponent<RectTransform>();
  // The rows run in order on the same objects, and the last one expects the margins of the row
  // before it. A side margin of 20 gives a left offset of 20 and a right offset of -20, since the
  // right edge moves inwards.
  struct Case {
    glm::vec2 screen;
    glm::vec2 offsetMin, offsetMax;
  } cases[] = {
      {{1080, 2214}, {0, 0}, {0, 0}},      // exactly 2.05: nothing
      {{1080, 1920}, {0, 0}, {0, 0}},      // ordinary
      {{1080, 2220}, {20, 40}, {-20, 0}},  // portrait, above 2.05
      {{2220, 1080}, {60, 0}, {-60, 0}},   // the same turned: below 0.5
      {{1920, 1080}, {60, 0}, {-60, 0}},   // ordinary again: what was set stays
  };
  for (const Case& c : cases) {
    Screen::SetSize(c.screen);
    // The margins are set by this event; no frame is run.
    GameplayCamera::OrientationChanged.Invoke();
    EXPECT_EQ(one.OffsetMin(), c.offsetMin) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(one.OffsetMax(), c.offsetMax) << c.screen.x << "x" << c.screen.y;
  }
}

TEST_F(ChannelWindowsTest, ThePromotionListensButNeverShows) {
  PluginBridge::Serve(std::string(AndroidVendraPromotion::kPlayerClass),
                      [](std::string_view, const std::vector<std::string>&) { return std::string("activity"); });
  PluginBridge::Serve(std::string(AndroidVendraPromotion::kPluginClass),
                      [](std::string_view, const std::vector<std::string>&) { return std::string(); });
  PluginBridge::ClearCalls();
  AndroidVendraPromotion& promotion = GameObject::Create("Promotion").AddComponent<AndroidVendraPromotion>();
  promotion.DisplayInterstitialAd();
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Activity is not initialized yet!"});
  promotion.Initialize(false);
  promotion.DisplayInterstitialAd();
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Interstitial ad is unavailable!"});

  // Address and title are split at the ampersand, and there must be exactly one. Both bad texts,
  // with none and with two, report an error and leave the earlier icon in place.
  promotion.onPreparedForIconAD("https://icons.example/a.png&Play Knights");
  EXPECT_TRUE(promotion.IsCustomAdAvailable());
  EXPECT_EQ(promotion.CustomAdTitle(), "Play Knights");
  for (const char* bad : {"no-ampersand", "a&b&c"}) promotion.onPreparedForIconAD(bad);
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_EQ(promotion.CustomAdIconUrl(), "https://icons.example/a.png");

  promotion.onPreparedFail("0");
  EXPECT_TRUE(TakeErrors().empty());
  const size_t before = PluginBridge::Calls().size();
  // "3" reports an error but makes no plugin call. Its error is not taken here, so the two counted
  // after "null" are one from each answer.
  promotion.onPreparedFail("3");
  EXPECT_EQ(PluginBridge::Calls().size(), before) << "a real failure does not start again";
  promotion.onPreparedFail("null");
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_GT(PluginBridge::Calls().size(), before) << "an unknown failure initialises again";
  EXPECT_EQ(PluginBridge::Calls().back().args.at(1), "0");

  promotion.onPreparedForInterstitialAD();
  EXPECT_TRUE(promotion.IsInterstitialAdAvailable());
  // An ad is prepared and reported as available, yet both display attempts through the manager
  // still return false.
  EXPECT_FALSE(VendraPromotionManager::TryDisplayCustomAd());
  EXPECT_FALSE(VendraPromotionManager::TryDisplayInterstitialAd());
  PluginBridge::Unserve(AndroidVendraPromotion::kPluginClass);
  PluginBridge::Unserve(AndroidVendraPromotion::kPlayerClass);
}

// The banner's room, in a fresh process each: whether something was bought is stored game data.
class BannerLayoutTest : public StoreFixture {
 protected:
  // Builds the banner scene and hands back pointers to its three parts. They belong to the scene,
  // so they are valid until ResetScene. One frame is run so that the component has placed them
  // before the caller looks.
  static void Boot(RectTransform*& start, RectTransform*& bot, RectTransform*& close) {
    ResetScene();
    Screen::SetSize({720, 1280});
    GameObject& root = Make("test/banner", R"(<object name="UI"><Canvas/>
  <object name="Start"><RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/></object>
  <object name="Bot"><RectTransform anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" anchoredPosition="0 10" sizeDelta="0 120"/></object>
  <object name="Close"><RectTransform anchorMin="1 1" anchorMax="1 1" anchoredPosition="-40 -40" sizeDelta="80 80"/></object>
  <SetUIPostion StartScreen="./Start" BotPanel="./Bot" GlobalClose="./Close"/>
</object>)");
    start = root.GetTransform().Find("Start")->GetGameObject().GetComponent<RectTransform>();
    bot = root.GetTransform().Find("Bot")->GetGameObject().GetComponent<RectTransform>();
    close = root.GetTransform().Find("Close")->GetGameObject().GetComponent<RectTransform>();
    FrameLoop::RunFrame(1.0 / 60);
  }
};

// Authored, the bottom panel sits 10 up with height 120, so its offsets are 10 and 130; the lift
// changes just the lower one, to 0. The close button is 80 square around (-40, -40), so its
// offsets are -80 and 0. When lifted, both vertical offsets become 170 and the horizontal ones
// stay.
TEST_F(BannerLayoutTest, NothingBoughtLiftsTheScreensAndAResetGivesTheAuthoredLayoutBack) {
  Launch([] {
    RectTransform *start, *bot, *close;
    Boot(start, bot, close);
    EXPECT_EQ(start->OffsetMin(), glm::vec2(0, 100));
    EXPECT_EQ(bot->OffsetMin(), glm::vec2(0, 0));
    EXPECT_EQ(bot->OffsetMax(), glm::vec2(0, 130)) << "the upper offset stays as authored";
    EXPECT_EQ(close->OffsetMin(), glm::vec2(-80, 170));
    EXPECT_EQ(close->OffsetMax(), glm::vec2(0, 170));
    SetUIPostion::Install->ResetPos();
    EXPECT_EQ(start->OffsetMin(), glm::vec2(0, 0));
    EXPECT_EQ(bot->OffsetMin(), glm::vec2(0, 10));
    EXPECT_EQ(close->OffsetMin(), glm::vec2(-80, -80)) << "not the horizontal value copied across";
    EXPECT_EQ(close->OffsetMax(), glm::vec2(0, 0));
    ResetScene();
  });
}

TEST_F(BannerLayoutTest, APurchaseKeepsTheAuthoredLayout) {
  // The purchase is recorded in a launch of its own, so the second launch has to find it in the
  // store and not in memory.
  Launch([] { GameData::SetHasSomethingPurchased(true); });
  Launch([] {
    RectTransform *start, *bot, *close;
    Boot(start, bot, close);
    EXPECT_EQ(start->OffsetMin(), glm::vec2(0, 0));
    EXPECT_EQ(bot->OffsetMin(), glm::vec2(0, 10));
    ResetScene();
  });
}

TEST_F(ChannelWindowsTest, EachLegalButtonOpensItsPageOnce) {
  std::vector<std::string> opened;
  // The handler writes to a local vector by reference, so "Links" is unserved before the test
  // ends.
  PluginBridge::Serve("Links", [&](std::string_view, const std::vector<std::string>& args) {
    opened.push_back(args.at(0));
    return std::string("true");
  });
  GameObject& window = Make("test/privacy", R"(<object name="Privacy"><Canvas/>
  <object name="A"><RectTransform/><Button/></object>
  <object name="B"><RectTransform/><Button/></object>
  <object name="C"><RectTransform/><Button/></object>
  <object name="D"><RectTransform/><Button/></object>
  <PrivacyWindow _vendraPrivacyButton="./A" _tessmarkPrivacyButton="./B" _termOfServiceButton="./C"
                 _advertisingChoicesButton="./D" _publisherSite="https://games.example" _studioSite="https://studio.example"/>
</object>)");
  // Clicking A to D in turn fixes the order of the opened pages. Three are built on the
  // publisher's site and B on the studio's, and the exact list also shows that no click opens a
  // page twice.
  for (const char* name : {"A", "B", "C", "D"})
    window.GetTransform().Find(name)->GetGameObject().GetComponent<Button>()->Clicked.Invoke();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://games.example/en/VendraPrivacyPolicy.html",
                                              "https://studio.example/korvathprivacy",
                                              "https://games.example/en/VendraTermsOfService.html",
                                              "https://games.example/en/VendraAdvertisingChoices.html"}));
  EXPECT_TRUE(window.ActiveSelf());
  PluginBridge::Unserve("Links");
}

}  // namespace
}  // namespace korvath
