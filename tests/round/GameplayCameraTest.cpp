/*
 * Drives a GameplayCamera built from an XML template through simulated frames and checks its size,
 * offset, position and reported errors. The fixture starts every case in a landscape window with
 * the camera already one frame old. The cases then reshape the window, start a round, zoom or
 * shake, and run enough frames at 60 a second to see the outcome. Window size, the round flag and
 * the orientation event are shared statics, so TearDown puts them back for the next case.
 */
#include <gtest/gtest.h>

#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneFixture.h"
#include "round/GameController.h"
#include "round/GameplayCamera.h"

namespace korvath {
namespace {

// The inner Camera's 5 matches no size in the settings, so a reading of 6 shows that
// GameplayCamera applied its own landscape default.
constexpr const char* kCamera = R"(<object name="GameplayCamera">
  <GameplayCamera _camera="./Camera" _shakeVector="0.2 0.1 0" _shakeTimeout="0.3" _portraitMaxSize="11"
                  _zoomTime="0.5" _skyBackground="">
    <_landscapeParams _zoomSize="3" _offset="0 0 -10" _zoomOffset="0 1 -10">
      <_defaultSize Volcano="6" Summerland="6" Tropics="6" Ghostland="6" Downhill="9"/>
    </_landscapeParams>
    <_portraitParams _zoomSize="4" _offset="0 0.5 -10" _zoomOffset="0 2 -10">
      <_defaultSize Volcano="9" Summerland="9" Tropics="9" Ghostland="9" Downhill="11"/>
    </_portraitParams>
  </GameplayCamera>
  <object name="Camera"><Camera orthographicSize="5"/></object>
</object>)";

class GameplayCameraTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Sized before the camera is instantiated, so that its first frame already sees a landscape
    // window.
    Screen::SetSize({1280, 720});
    GameplayCamera::OrientationChanged.Add(&CountOrientation);
    ContentErrors faults;
    GameObject* made = Templates::Define("test/camera", kCamera, faults);
    ASSERT_NE(made, nullptr);
    camera = Instantiate(*made).GetComponent<GameplayCamera>();
    Frames(1);
  }
  void TearDown() override {
    GameplayCamera::OrientationChanged.Remove(&CountOrientation);
    GameController::isGameStarted = false;
    Screen::SetSize({1280, 720});
    Templates::Clear();
    SceneTest::TearDown();
  }
  static void CountOrientation() { ++orientationChanges; }

  // The count outlives a case, so a case that reads it has to zero it first.
  static inline int orientationChanges = 0;
  GameplayCamera* camera = nullptr;
};

TEST_F(GameplayCameraTest, TheWindowsShapePicksTheSettingsAndARoundWidensPortraitSlowly) {
  orientationChanges = 0;
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6);
  EXPECT_FALSE(camera->IsPortrait());

  Screen::SetSize({720, 1280});
  Frames(1);
  EXPECT_TRUE(camera->IsPortrait());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9);
  EXPECT_EQ(camera->CameraOffset(), glm::vec3(0, 0.5f, -10));
  EXPECT_EQ(orientationChanges, 1);

  GameController::isGameStarted = true;
  Frames(60);
  EXPECT_NEAR(camera->OrthographicSize(), 9.5f, 0.01f) << "half a unit a second";
  // From 9 the maximum of 11 is 2 units away, which takes 240 frames at half a unit a second; 660
  // go well past it.
  Frames(600);
  EXPECT_NEAR(camera->OrthographicSize(), 11, 0.01f) << "no wider than the portrait maximum";

  Screen::SetSize({1280, 1280});  // a square window is landscape
  Frames(1);
  EXPECT_FALSE(camera->IsPortrait());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6) << "landscape does not widen";
  EXPECT_EQ(orientationChanges, 2);
}

TEST_F(GameplayCameraTest, TheHelmetZoomRunsBetweenRoundsAndRefusesTheWrongState) {
  GameplayCamera::ZoomIn();
  Frames(15);  // a quarter of a second: half-way
  EXPECT_NEAR(camera->OrthographicSize(), 4.5f, 0.05f);
  // The refused call leaves the running zoom alone: 15 + 20 frames exceed the 30 that _zoomTime
  // asks for, and the size still arrives at 3.
  GameplayCamera::ZoomIn();
  ASSERT_EQ(TakeErrors(), std::vector<std::string>{"Failed to start zooming in while in state: ZoomingIn"});
  Frames(20);
  EXPECT_TRUE(camera->IsZoomed());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3);
  EXPECT_EQ(camera->CameraOffset(), glm::vec3(0, 1, -10));

  Screen::SetSize({720, 1280});  // turning the device while zoomed keeps the size, takes the new zoom offset
  Frames(1);
  // The portrait _zoomSize is 4, so 3 can only be the size of the landscape zoom already made.
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3);
  EXPECT_EQ(camera->CameraOffset(), glm::vec3(0, 2, -10));

  GameplayCamera::ZoomOut();
  Frames(35);
  EXPECT_EQ(camera->GetZoomState(), GameplayCamera::ZoomState::ZoomedOut);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 9);
  GameplayCamera::ZoomOut();
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Failed to start zooming out while in state: ZoomedOut"});
}

TEST_F(GameplayCameraTest, AShakeJumpsOnceAndBackAndANewOneRestartsTheHold) {
  const glm::vec3 rest = camera->Position();
  GameplayCamera::Shake();
  EXPECT_EQ(camera->Position(), rest - glm::vec3(0.2f, 0.1f, 0));
  Frames(6);
  GameplayCamera::Shake();
  EXPECT_EQ(camera->Position(), rest - glm::vec3(0.2f, 0.1f, 0)) << "shakes do not add up";
  // Now 23 frames after the first shake, past its hold of 18, but only 17 after the second; the
  // next 2 make it 19.
  Frames(17);
  EXPECT_NE(camera->Position(), rest);
  Frames(2);
  EXPECT_EQ(camera->Position(), rest) << "back 0.3 s after the second shake";
}

}  // namespace
}  // namespace korvath
