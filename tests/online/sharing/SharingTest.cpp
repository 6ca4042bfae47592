/*
 * Checks frame capture, the looping strip that shows captured frames, and the sharing of a picture
 * through the phone's plug-ins. A FramesRecorder built from a template sits on the main camera; a
 * request made in one call is fulfilled when the next frame runs, which is why tests call
 * Frames(1) before reading LastFrame. Frames are held by shared pointers, so a strip or a test can
 * keep one that the recorder has already replaced. Sharing is observed through the plug-in
 * bridge's call record and the picture file in the test's data folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/settings/GameSettings.h"
#include "online/sharing/FramesRecorder.h"
#include "online/sharing/SharingManager.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/graphics/GraphicsFixture.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/plugins/PluginSystem.h"
#include "platform/storage/Preferences.h"
#include "platform/support/DataFolder.h"
#include "round/GameController.h"
#include "ui/LastMoments.h"
#include "windows/DialogWindow.h"

namespace korvath {
namespace {

// Colours are packed as red, green, blue, alpha from the highest byte down, both fully opaque.
constexpr uint32_t kRed = 0xff0000ff;
constexpr uint32_t kBlack = 0x000000ff;

// The recorder on the test camera (black, 5 units high, 320 x 180 pixels), a red square as its watermark.
class SharingTest : public testing::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    _folder =
        std::filesystem::temp_directory_path() / ("korvath-sharing-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(_folder);
    Content::SetRoot(KORVATH_CONTENT_DIR);
    // The game's settings table names helmets, and they their art.
    SpriteAtlas::Get().LoadArt();
    DataFolder::SetPath(_folder.string());
    ASSERT_TRUE(Preferences::Open(_folder.string()));
    // Drawing is a setting of the shared Graphics object, so it is set here and again in TearDown;
    // one test switches it off.
    Graphics::Get().SetDrawing(true);
    // The recorder sits on its camera, which takes the fixture's place as the main one.
    camera->GetGameObject().SetActive(false);
    ContentErrors faults;
    // The watermark starts inactive and half a unit from the edges. Its paths are relative to the
    // recorder's object, so the child must keep the name "Watermark".
    GameObject* made = Templates::Define("test/recorder", R"(<object name="Eye" tag="MainCamera">
  <Camera orthographicSize="2.5" backgroundColor="#000000"/>
  <FramesRecorder _portraitHeight="180" _framesPerSecond="10" _recordLength="1" _watermark="./Watermark"
                  _watermarkInset="0.5 0.5"/>
  <object name="Watermark" position="0 0 1" active="false"><SpriteRenderer sprite="probe/red"/></object>
</object>)",
                                         faults);
    ASSERT_TRUE(faults.All().empty()) << faults.All().front().Text();
    GameObject& eye = Instantiate(*made);
    recorder = eye.GetComponent<FramesRecorder>();
    // Repoints the fixture's camera at the recorder's own, so that later coordinate conversions
    // use the view that is captured.
    camera = eye.GetComponent<Camera>();
    watermark = &eye.GetTransform().Find("Watermark")->GetGameObject();
  }
  void TearDown() override {
    GraphicsTest::TearDown();
    Graphics::Get().SetDrawing(true);
    Preferences::Close();
    std::filesystem::remove_all(_folder);
  }
  FramesRecorder* recorder = nullptr;
  GameObject* watermark = nullptr;
  std::filesystem::path _folder;
};

TEST_F(SharingTest, EachCaptureKeepsOnlyItsOwnFrameWhileAStripStillShowsTheOlderOne) {
  EXPECT_EQ(recorder->LastFrame(), nullptr) << "nothing grabbed yet: no frame, and no crash";
  EXPECT_TRUE(recorder->Frames().empty());
  int called = 0;
  recorder->TakeScreenshot([&] { ++called; }, false);
  Frames(1);
  // The callback runs during the frame, and by then LastFrame is already set.
  ASSERT_EQ(called, 1);
  std::shared_ptr<RenderTexture> first = recorder->LastFrame();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Size(), glm::ivec2(320, 180)) << "the full screen";

  std::weak_ptr<RenderTexture> watched = first;
  std::vector<std::shared_ptr<RenderTexture>> shown = recorder->Frames();  // a strip's copy
  // Gives up the test's own reference, leaving the recorder and the strip's copy as owners. Once
  // the recorder moves on, only the copy keeps the older frame alive, and the weak pointer can
  // show when it is freed.
  first.reset();
  GameController::RoundFinished.Invoke();  // every round's end is grabbed
  Frames(1);
  ASSERT_EQ(recorder->Frames().size(), 1u);
  EXPECT_NE(recorder->LastFrame(), shown.front()) << "the newer frame";
  ASSERT_FALSE(watched.expired()) << "the strip still shows the older frame";
  EXPECT_FALSE(shown.front()->Released());
  shown.clear();
  EXPECT_TRUE(watched.expired()) << "freed with its last owner";
}

TEST_F(SharingTest, ACaptureCallsBackOnFramesThatAreNotDrawnAndAfterASecondRequest) {
  Graphics::Get().SetDrawing(false);
  std::vector<std::string> heard;
  // The second argument asks for the watermark. The two requests fall in the same frame with
  // different answers to that, and share one capture: both callbacks run in the order asked, and
  // one frame is stored.
  recorder->TakeScreenshot([&] { heard.push_back("rescue"); }, true);
  recorder->TakeScreenshot([&] { heard.push_back("round end"); }, false);
  EXPECT_TRUE(heard.empty()) << "never inside the call";
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"rescue", "round end"}));
  Frames(3);
  EXPECT_EQ(heard.size(), 2u) << "each once";
  EXPECT_EQ(recorder->Frames().size(), 1u);
  EXPECT_EQ(recorder->CurrentState(), FramesRecorder::State::Idle);
  EXPECT_FALSE(watermark->ActiveSelf()) << "the first request's mark goes too";
  // The recorder switches itself off once no request is waiting.
  EXPECT_FALSE(recorder->Enabled());
}

TEST_F(SharingTest, TheWatermarkIsInTheGrabbedFrameAlone) {
  recorder->TakeScreenshot(nullptr, true);
  // The mark is switched on inside the call and off again after the capture, so it is visible for
  // that frame only.
  EXPECT_TRUE(watermark->ActiveSelf());
  Frames(1);
  EXPECT_FALSE(watermark->ActiveSelf());
  Image grabbed = recorder->LastFrame()->ReadPixels();
  // Half a unit in from the bottom right corner of a view 2.5 units high and 320 / 180 times as wide.
  const glm::vec2 corner{2.5f * 320 / 180 - 0.5f, -2.0f};
  // The view is 5 units over 180 pixels, or 36 pixels per unit. Half a unit is therefore 18
  // pixels, which puts the point at x = 320 - 18 = 302, inside the red square.
  const glm::vec2 pixel = camera->WorldToScreenPoint(corner);
  EXPECT_EQ(grabbed.Pixel(int(pixel.x), int(pixel.y)), kRed);
  // A point far from the mark shows the plain background, so the red above is not a frame filled
  // with red.
  EXPECT_EQ(grabbed.Pixel(10, 10), kBlack);
  Frames(1);
  EXPECT_EQ(PixelAt(corner), kBlack) << "gone from the next frame";
}

TEST_F(SharingTest, TheStripTakesTheFramesShapeAndLoopsThem) {
  ContentErrors faults;
  GameObject* made = Templates::Define("test/strip", R"(<object name="Strip" active="false">
  <RectTransform sizeDelta="240 240"/>
  <LastMoments _rawImage="./Picture"/>
  <object name="Picture"><RectTransform/><RawImage/></object>
</object>)",
                                       faults);
  ASSERT_TRUE(faults.All().empty());
  GameObject& object = Instantiate(*made);
  LastMoments* strip = object.GetComponent<LastMoments>();
  RawImage* picture = object.GetTransform().Find("Picture")->GetGameObject().GetComponent<RawImage>();
  // The strip's object is authored inactive, so the test initializes it by hand before the first
  // Show.
  strip->Initialize();
  strip->Show({}, 0.1f);
  EXPECT_FALSE(object.ActiveSelf()) << "no frame: it stays hidden";

  recorder->TakeScreenshot(nullptr, false);
  Frames(1);
  std::shared_ptr<RenderTexture> a = recorder->LastFrame();
  recorder->TakeScreenshot(nullptr, false);
  Frames(1);
  std::shared_ptr<RenderTexture> b = recorder->LastFrame();
  strip->Show({a, b}, 0.1f);
  EXPECT_TRUE(object.ActiveSelf());
  // The height stays at 240 and the width follows the frame: 240 * 320 / 180 is about 426.7.
  EXPECT_EQ(object.GetComponent<RectTransform>()->SizeDelta(), glm::vec2(240.0f * 320 / 180, 240));
  EXPECT_EQ(picture->Texture(), a);
  // Each picture stays for 0.1 seconds. Seven frames of a sixtieth of a second make about 0.117,
  // just past one change; fourteen make about 0.233, past the second, which wraps round to the
  // first picture.
  Frames(7);
  EXPECT_EQ(picture->Texture(), b);
  Frames(7);
  EXPECT_EQ(picture->Texture(), a) << "round again";
  strip->Hide();
  EXPECT_FALSE(object.ActiveSelf());
  // Hiding also lets go of the picture, so a hidden strip does not keep a frame alive through it.
  EXPECT_EQ(picture->Texture(), nullptr);
}

// The permission plug-in as a phone that has refused storage: asked before, and no explanation allowed.
struct RefusingPhone {
  // Serves the permission and share plug-ins for as long as the object lives. The flag decides
  // only the answer to isPermissionGranted, so with true the phone does allow storage. An
  // explanation is declined either way, and other methods get an empty string.
  RefusingPhone(bool granted) {
    PluginBridge::Serve("PermissionGranter", [granted](std::string_view method, const std::vector<std::string>&) {
      if (method == "isPermissionGranted") return std::string(granted ? "true" : "false");
      return std::string(method == "showPermissionExplanation" ? "false" : "");
    });
    PluginBridge::Serve("Share", [](std::string_view, const std::vector<std::string>&) { return std::string(); });
    // Clears the record last, so the calls found later belong to the test's own actions.
    PluginBridge::ClearCalls();
  }
  ~RefusingPhone() {
    PluginBridge::Unserve("PermissionGranter");
    PluginBridge::Unserve("Share");
  }
  // Returns copies of the recorded calls made to one plug-in class, in the order they were made.
  static std::vector<PluginBridge::Record> CallsOf(std::string_view className) {
    std::vector<PluginBridge::Record> found;
    for (const PluginBridge::Record& call : PluginBridge::Calls())
      if (call.className == className) found.push_back(call);
    return found;
  }
};

TEST_F(SharingTest, SharingWithThePermissionWritesThePictureAndOpensTheShareSheet) {
  RefusingPhone phone(true);
  GameSettings::SetGameSessionsAmount(7);
  recorder->TakeScreenshot(nullptr, false);
  Frames(1);
  SharingManager::Instance().ShareScreenshot(recorder->LastFrame());

  const std::string path = (_folder / "KorvathShareScreenshot.png").string();
  // Reading the file back proves that a complete picture of the full frame was written, not just
  // that a file exists.
  Image written = Image::LoadPng(path);
  EXPECT_EQ(written.Width(), 320);
  EXPECT_EQ(written.Height(), 180);
  auto shares = RefusingPhone::CallsOf("Share");
  ASSERT_EQ(shares.size(), 1u);
  // The share sheet gets the same path the picture was written to.
  EXPECT_EQ(shares[0].args.at(0), path);
  EXPECT_EQ(shares[0].args.at(3), "true");
  EXPECT_EQ(shares[0].args.at(4), "com.Tessmark.KorvathContentProvider");
  bool counted = false;
  // The event travels through another plug-in class, so the whole record is searched. Calls
  // without arguments are skipped before the first one is read.
  for (const PluginBridge::Record& call : PluginBridge::Calls())
    counted |= !call.args.empty() && call.args[0] == "ShareButton|7";
  EXPECT_TRUE(counted) << "the design event carries the started rounds";
  TakeErrors();  // the publisher's traces, which stand in the error log while its switch is on
}

TEST_F(SharingTest, ARefusedPermissionSendsThePlayerToTheSettingsAndSharesNothing) {
  RefusingPhone phone(false);
  // Marks the permission as requested before. Together with the phone declining an explanation,
  // this is what leads to the app settings instead of another request.
  Preferences::SetInt("WAS_REQUESTED_WRITE_EXTERNAL_STORAGE", 1);
  ContentErrors faults;
  // Builds the smallest interface that can show the explanation window. One label stands in for
  // all the text fields the controller refers to.
  GameObject* made = Templates::Define("test/director", R"(<object name="Interface">
  <RectTransform/><Canvas/>
  <UIController _permissionsExplanationWindow="./Explain" TapText="./Label" BestScore="./Label" CoinCounter="./Label"
                Score="./Label"/>
  <object name="Label"><RectTransform/><Label/><TextLocalizator/></object>
  <object name="Explain" active="false"><DialogWindow _backButtonHandler="."/><BackButtonHandler/></object>
</object>)",
                                       faults);
  ASSERT_TRUE(faults.All().empty()) << faults.All().front().Text();
  GameObject& director = Instantiate(*made);
  Frames(1);
  DialogWindow* dialog = director.GetTransform().Find("Explain")->GetGameObject().GetComponent<DialogWindow>();

  recorder->TakeScreenshot(nullptr, false);
  Frames(1);
  SharingManager::Instance().ShareScreenshot(recorder->LastFrame());
  ASSERT_TRUE(dialog->GetGameObject().ActiveSelf()) << "the game says why first";
  // Answers the window as the player would by agreeing. The frames that follow let the manager act
  // on the answer before the record is read.
  dialog->Callback()(true);
  Frames(2);
  // Neither a share call nor a picture file may appear: without the permission nothing is written.
  EXPECT_TRUE(RefusingPhone::CallsOf("Share").empty());
  EXPECT_FALSE(std::filesystem::exists(_folder / "KorvathShareScreenshot.png"));
  bool settings = false;
  for (const PluginBridge::Record& call : RefusingPhone::CallsOf("PermissionGranter"))
    settings |= call.method == "showAppSettings";
  EXPECT_TRUE(settings);
}

}  // namespace
}  // namespace korvath
