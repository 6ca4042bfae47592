/*
 * Posts hand-made events to Input, starts frames with BeginFrame and checks which touch phases,
 * keys, focus, pause state and screen size come out. Events take effect when a frame begins, so
 * what they do is read after a BeginFrame, called directly or through Frames. Input and Device
 * hold static state that outlives a test, so the fixture puts it back afterwards. The translation
 * of SDL events and the reading of locale names are checked as plain functions, without frames.
 */
#include "platform/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Device.h"
#include "platform/input/Screen.h"
#include "platform/input/SdlInput.h"

namespace korvath {
namespace {

using Kind = InputEvent::Kind;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  // The two window events undo what a test may leave behind, such as the lost focus of
  // LosingFocusEndsTheTouch. They take effect in BeginFrame, so it has to come last.
  void TearDown() override {
    Input::Reset();
    Input::Post(InputEvent::Of(Kind::Restored));
    Input::Post(InputEvent::Of(Kind::FocusGained));
    Input::BeginFrame();
  }

  // The phase of touch 0 in each of `frames` frames, or "-" when there is no touch.
  static std::vector<std::string> Frames(int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      Input::BeginFrame();
      if (Input::TouchCount() == 0) {
        seen.push_back("-");
        continue;
      }
      // Indexed by the phase's number, so the order here must match the enumerators of TouchPhase.
      const char* names[] = {"Began", "Moved", "Stationary", "Ended"};
      seen.push_back(names[static_cast<int>(Input::GetTouch(0).phase)]);
    }
    return seen;
  }
  static InputEvent Mouse(Kind kind, float x = 10, float y = 20) { return InputEvent::Pointer(kind, {x, y}); }
  // The id tells fingers apart; Mouse leaves it at Pointer's default, so a mouse and a finger hold
  // the touch separately.
  static InputEvent Finger(Kind kind, long long id, float x = 10, float y = 20) {
    return InputEvent::Pointer(kind, {x, y}, id);
  }
};

using Phases = std::vector<std::string>;

// Down and up are posted before the same frame, yet the up is held back by one; otherwise code
// that looks once a frame would miss the click.
TEST_F(InputTest, AQuickClickSpansTwoFrames) {
  Input::Post(Mouse(Kind::PointerDown));
  Input::Post(Mouse(Kind::PointerUp));
  EXPECT_EQ(Frames(3), (Phases{"Began", "Ended", "-"}));
}

TEST_F(InputTest, AHeldTouchMovesAndStandsStill) {
  Input::Post(Mouse(Kind::PointerDown, 10, 20));
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 20));
  Input::Post(Mouse(Kind::PointerMove, 15, 22));
  EXPECT_EQ(Frames(2), (Phases{"Moved", "Stationary"}));
  Input::Post(Mouse(Kind::PointerMove, 25, 22));
  Input::BeginFrame();
  // Counted from the frame before, 15 to 25 and 22 to 22, not from where the touch began, which
  // would give (15, 2).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, 0));
  Input::Post(Mouse(Kind::PointerUp, 25, 22));
  EXPECT_EQ(Frames(2), (Phases{"Ended", "-"}));
}

// A move with no button down starts no touch, but its position is kept for the touch that Space
// makes. The key's up waits a frame like a mouse's.
TEST_F(InputTest, SpaceIsATouchAtThePointer) {
  Input::Post(Mouse(Kind::PointerMove, 300, 400));
  Input::Post(InputEvent::OfKey(Kind::KeyDown, Key::Space));
  Input::Post(InputEvent::OfKey(Kind::KeyUp, Key::Space));
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(300, 400));
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_EQ(Frames(2), (Phases{"Ended", "-"}));
}

// Mouse, Space and finger 7 share one touch: three downs give a single Began, and two releases
// leave it Stationary because the finger still holds it.
TEST_F(InputTest, TheTouchLastsWhileAnySourceHoldsIt) {
  Input::Post(Mouse(Kind::PointerDown));
  Input::Post(InputEvent::OfKey(Kind::KeyDown, Key::Space));
  Input::Post(Finger(Kind::PointerDown, 7));
  EXPECT_EQ(Frames(1), (Phases{"Began"}));
  Input::Post(Mouse(Kind::PointerUp));
  Input::Post(InputEvent::OfKey(Kind::KeyUp, Key::Space));
  EXPECT_EQ(Frames(1), (Phases{"Stationary"}));
  Input::Post(Finger(Kind::PointerUp, 7));
  EXPECT_EQ(Frames(2), (Phases{"Ended", "-"}));
}

TEST_F(InputTest, ASecondFingerIsNotLookedAt) {
  Input::Post(Finger(Kind::PointerDown, 1, 10, 10));
  Input::BeginFrame();
  Input::Post(Finger(Kind::PointerDown, 2, 90, 90));
  Input::Post(Finger(Kind::PointerMove, 2, 95, 95));
  Input::Post(Finger(Kind::PointerUp, 2, 95, 95));
  EXPECT_EQ(Frames(1), (Phases{"Stationary"}));
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 10));
}

TEST_F(InputTest, EventsAfterAPhaseChangeWaitTheirFrame) {
  // Two clicks and a back key within one frame: each phase gets its frame, in order.
  Input::Post(Mouse(Kind::PointerDown));
  Input::Post(Mouse(Kind::PointerUp));
  Input::Post(Mouse(Kind::PointerDown));
  Input::Post(Mouse(Kind::PointerUp));
  Input::Post(InputEvent::OfKey(Kind::KeyDown, Key::Escape));
  Phases seen;
  std::vector<bool> back;
  for (int i = 0; i < 5; ++i) {
    seen.push_back(Frames(1)[0]);
    back.push_back(Input::GetKeyDown(Key::Escape));
  }
  EXPECT_EQ(seen, (Phases{"Began", "Ended", "Began", "Ended", "-"}));
  // Escape waits behind the second click's up, which takes effect in the fourth frame; it changes
  // no phase itself, so it shares that frame.
  EXPECT_EQ(back, (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(InputTest, LosingFocusEndsTheTouch) {
  Input::Post(Mouse(Kind::PointerDown));
  Input::BeginFrame();
  Input::Post(InputEvent::Of(Kind::FocusLost));
  EXPECT_EQ(Frames(2), (Phases{"Ended", "-"}));
  EXPECT_FALSE(Device::IsFocused());
  // The button that was held is let go later, away from the window: nothing more happens.
  Input::Post(Mouse(Kind::PointerUp));
  EXPECT_EQ(Frames(1), (Phases{"-"}));
}

TEST_F(InputTest, KeysAreDownForOneFrame) {
  Input::Post(InputEvent::OfKey(Kind::KeyDown, Key::Escape));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  EXPECT_EQ(Input::TouchCount(), 0);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  Input::Post(InputEvent::OfKey(Kind::KeyUp, Key::Escape));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  EXPECT_FALSE(Input::GetKey(Key::Escape));
}

struct PauseLog {
  std::vector<bool> seen;
  void DeviceOnPauseChanged(bool paused) { seen.push_back(paused); }
};

TEST_F(InputTest, MinimiseAndRestorePauseAndResume) {
  PauseLog log;
  // The log is a local and the signal is static, so the log has to be taken off again before the
  // test returns.
  Device::PauseChanged.Add(&log, &PauseLog::DeviceOnPauseChanged);
  Input::Post(InputEvent::Of(Kind::Restored));  // restoring what was not minimised is nothing
  Input::Post(InputEvent::Of(Kind::Minimised));
  Input::BeginFrame();
  EXPECT_TRUE(Device::IsPaused());
  Input::Post(InputEvent::Of(Kind::Restored));
  Input::BeginFrame();
  Device::PauseChanged.Remove(&log, &PauseLog::DeviceOnPauseChanged);
  // Exactly two entries: the Restored posted before the Minimised added no false of its own.
  EXPECT_EQ(log.seen, (std::vector<bool>{true, false}));
}

TEST_F(InputTest, ResizesSetTheScreenAndItsShape) {
  Input::Post(InputEvent::ResizedTo({720, 1280}));
  Input::BeginFrame();
  EXPECT_TRUE(Screen::IsPortrait());
  // A square window is not portrait; the height must exceed the width.
  Input::Post(InputEvent::ResizedTo({800, 800}));
  Input::BeginFrame();
  EXPECT_FALSE(Screen::IsPortrait());
  Input::Post(InputEvent::ResizedTo({1280, 720}));
  Input::BeginFrame();
  EXPECT_EQ(Screen::Size(), glm::ivec2(1280, 720));
}

TEST_F(InputTest, SdlEventsTranslate) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_ESCAPE;
  auto translated = SdlInput::Translate(event, nullptr);
  ASSERT_TRUE(translated);
  EXPECT_EQ(translated->kind, Kind::KeyDown);
  EXPECT_EQ(translated->key, Key::Escape);
  // A held key's auto-repeat gives no event, so one press cannot yield several KeyDowns.
  event.key.repeat = 1;
  EXPECT_FALSE(SdlInput::Translate(event, nullptr));
  event.key.repeat = 0;
  event.key.keysym.sym = SDLK_a;
  EXPECT_FALSE(SdlInput::Translate(event, nullptr));

  // SDL_Event is a union, so it is zeroed before each new kind; leftover key fields would
  // otherwise be read as mouse fields.
  event = SDL_Event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 5;
  event.button.y = 6;
  translated = SdlInput::Translate(event, nullptr);
  ASSERT_TRUE(translated);
  EXPECT_EQ(translated->position, glm::vec2(5, 6));
  event.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger
  EXPECT_FALSE(SdlInput::Translate(event, nullptr));

  event = SDL_Event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_MINIMIZED;
  EXPECT_EQ(SdlInput::Translate(event, nullptr)->kind, Kind::Minimised);
}

TEST(DeviceTest, TheLocaleGivesTheLanguage) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // The encoding after the dot plays no part, and the region may be missing, as in ar. For Chinese
  // the rest decides: TW or Hant gives traditional, CN simplified.
  for (const Case& c :
       {Case{"fr_FR.UTF-8", SystemLanguage::French}, Case{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        Case{"zh_CN", SystemLanguage::ChineseSimplified}, Case{"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        Case{"pt_BR", SystemLanguage::Portuguese}, Case{"pl_PL", SystemLanguage::Unknown},
        Case{"ar", SystemLanguage::Arabic}})
    EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language) << c.locale;
  Device::SetSystemLanguage(SystemLanguage::Korean);
  EXPECT_EQ(Device::GetSystemLanguage(), SystemLanguage::Korean);
  // The forced language would outlive the test, so it is withdrawn here.
  Device::SetSystemLanguage(std::nullopt);
}

}  // namespace
}  // namespace korvath
