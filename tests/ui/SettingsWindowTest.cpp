// The settings window: switches shown from the stored settings, written at once, and the controls it keeps hidden.
#include <gtest/gtest.h>

#include "core/data/GameDataSettings.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/canvas/Button.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "round/GameController.h"
#include "ui/SettingsWindow.h"
#include "ui/ToggleComponent.h"

namespace korvath::testing {
namespace {

// Holds a settings window built inactive, so each test chooses its moment: switching the object on
// is the opening and switching it off the closing. Stored settings can thus be arranged before the
// window reads them.
class SettingsWindowTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AnimationLibrary::Get().Clear();
    Content::SetRoot(KORVATH_CONTENT_DIR);
    ContentErrors faults;
    GameObject* made = Templates::Define("test/settings", R"(<object name="Settings" active="false">
  <RectTransform/><Canvas/><BackButtonHandler/>
  <SettingsWindow _soundToggle="./Sound" _musicToggle="./Music" _bloodToggle="./Blood" _backButtonHandler="."
                  _orientationToggle="./Orientation" _hapticFeedbackToggle="./Haptics" _saveProgressToggle="./Cloud"
                  _loginButton="./SignIn" _loginOutButton="./SignOut"/>
  <object name="Sound" from="ui/switch"/>
  <object name="Music" from="ui/switch"/>
  <object name="Blood" from="ui/switch"/>
  <object name="Orientation" from="ui/switch"/>
  <object name="Haptics" from="ui/switch"/>
  <object name="Cloud" from="ui/switch"/>
  <object name="SignIn"><RectTransform/><CanvasImage/><Button/></object>
  <object name="SignOut"><RectTransform/><CanvasImage/><Button/></object>
</object>)",
                                         faults);
    // A fatal failure in SetUp keeps the test body from running, so no test reaches a null window.
    // The message takes the first fault only when there is one.
    ASSERT_TRUE(made && faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().Text());
    window = &Instantiate(*made);
  }
  // The settings and the blood flag are global and outlast the window, so each one a test changes
  // goes back to switched on, or to free rotation.
  void TearDown() override {
    GameData::Settings::SetIsSoundsTurnedOff(false);
    GameData::Settings::SetIsBloodTurnedOff(false);
    GameData::Settings::SetIsHapticFeedbackTurnedOff(false);
    GameData::Settings::SetScreenOrientation(ScreenOrientation::AutoRotation);
    GameController::IsNoBlood = false;
    Templates::Clear();
    SceneTest::TearDown();
  }
  // The path must name an existing child, as the result is used unchecked; inactive children are
  // looked up this way too.
  GameObject& Find(std::string_view path) { return window->GetTransform().Find(path)->GetGameObject(); }
  ToggleComponent& Toggle(std::string_view path) { return *Find(path).GetComponent<ToggleComponent>(); }

  GameObject* window = nullptr;
};

TEST_F(SettingsWindowTest, OpeningShowsTheStoredSwitchesChangesNothingAndHidesTheUnofferedControls) {
  // Stored flags say "turned off" while the switches say "on", so a stored true has to show as a
  // false switch. Music is left alone and shows as on, which tells the two apart.
  GameData::Settings::SetIsSoundsTurnedOff(true);
  GameData::Settings::SetIsHapticFeedbackTurnedOff(true);
  // Repeated openings show that reading the settings is stable and that the controls are hidden on
  // every opening, not just the first.
  for (int opening = 0; opening < 3; ++opening) {
    SCOPED_TRACE(opening);
    window->SetActive(true);
    EXPECT_FALSE(Toggle("Sound").State().Value());
    EXPECT_TRUE(Toggle("Music").State().Value());
    EXPECT_TRUE(GameData::Settings::IsSoundsTurnedOff()) << "showing the stored value stores nothing";
    for (const char* hidden : {"Orientation", "Haptics", "Cloud", "SignIn", "SignOut"})
      EXPECT_FALSE(Find(hidden).ActiveSelf()) << hidden;
    window->SetActive(false);
    Find("Haptics").SetActive(true);  // shown by hand while closed: the next opening hides it again
  }
}

TEST_F(SettingsWindowTest, EachSwitchIsStoredAndAppliedAtOnce) {
  // Opens and closes several times first, so a listener that a closing failed to remove would
  // still be there for the closed-window check at the end.
  for (int opening = 0; opening < 5; ++opening) {
    window->SetActive(true);
    window->SetActive(false);
  }
  window->SetActive(true);
  Toggle("Blood").State().SetValue(false);
  EXPECT_TRUE(GameData::Settings::IsBloodTurnedOff());
  EXPECT_TRUE(GameController::IsNoBlood) << "the running round bleeds no more";

  // Opening hides this control and the orientation one, but their states still drive the settings,
  // so they are set directly.
  Toggle("Haptics").State().SetValue(false);
  EXPECT_TRUE(GameData::Settings::IsHapticFeedbackTurnedOff());
  Toggle("Haptics").State().SetValue(true);
  EXPECT_FALSE(GameData::Settings::IsHapticFeedbackTurnedOff());

  // On means locked to the way the screen stands now, and any landscape is stored as
  // LandscapeLeft. Off goes back to automatic rotation.
  Toggle("Orientation").State().SetValue(true);
  const ScreenOrientation locked = GameData::Settings::ScreenOrientation();
  EXPECT_EQ(locked, Screen::IsPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
  Toggle("Orientation").State().SetValue(false);
  EXPECT_EQ(GameData::Settings::ScreenOrientation(), ScreenOrientation::AutoRotation);

  window->SetActive(false);
  // Blood was stored as turned off above; flipping the switch on while the window is closed must
  // leave that as it is.
  Toggle("Blood").State().SetValue(true);
  EXPECT_TRUE(GameData::Settings::IsBloodTurnedOff()) << "a closed window listens to nothing";
  // Stored while the window is closed, so only the next opening can bring the switch into line
  // with it.
  GameData::Settings::SetScreenOrientation(ScreenOrientation::Portrait);
  window->SetActive(true);
  EXPECT_TRUE(Toggle("Orientation").State().Value()) << "a locked orientation shows as on";
}

}  // namespace
}  // namespace korvath::testing
