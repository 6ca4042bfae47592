// The game on the desktop: opens the window and the store, joins the platform's systems to the frame loop,
// loads the launcher scene and runs frames until the player quits.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/animation/AnimationSystem.h"
#include "platform/content/SceneLoader.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/input/SdlInput.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/System.h"
#include "platform/storage/Preferences.h"
#include "platform/support/DataFolder.h"
#include "platform/time/TrustedClock.h"

namespace {

using namespace korvath;

// Reads the window's events into the input queue at the start of each frame.
class WindowEvents final : public System {
 public:
  void PollInput() override {
    if (Display* display = Display::Current()) SdlInput::Pump(display->Window());
  }
};

int Fail(const std::string& reason) {
  std::fprintf(stderr, "korvath: %s\n", reason.c_str());
  return 1;
}

}  // namespace

int main() {
  std::unique_ptr<Display> display(Display::Open(Display::Options{}));
  if (!display) return Fail("cannot open the game's window: no display (see the line above)");
  std::string error;
  if (!DataFolder::Create(&error) || !Preferences::Open(DataFolder::Path(), &error)) return Fail(error);
  TrustedClock::Open(DataFolder::Path());

  static WindowEvents windowEvents;
  FrameLoop::Add(windowEvents, -100);
  Graphics::Get();
  AnimationSystem::Get();
  // TODO(feature): physics, sound, HTTP, the plug-in bridge and the desktop stand-ins join the frame loop here
  // through the same host as the playtest, once it is on main.

  if (!SceneLoader::Load("launcher")) std::fprintf(stderr, "korvath: the launcher scene has faults (see above)\n");
  Application::Run();
  Preferences::Close();
  return 0;
}
