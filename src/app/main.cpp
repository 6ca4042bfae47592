// The game on the desktop: opens the window and the store, joins the platform's systems to the frame loop,
// loads the launcher scene and runs frames until the player quits.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "desktop/DesktopHost.h"
#include "platform/audio/AudioDevice.h"
#include "platform/content/SceneLoader.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/System.h"
#include "platform/storage/Preferences.h"
#include "platform/support/CacheFolder.h"

namespace {

// For the start-up benchmark (scripts/bench-startup): with KORVATH_QUIT_AFTER_FIRST_FRAME set, the game writes
// the calendar time (nanoseconds since 1970) at the end of its first frame that shows the game on screen, past
// the launcher's frame that hands over to it, and quits.
struct QuitAfterFirstFrame : korvath::System {
  void EndOfFrame() override {
    if (korvath::SceneLoader::Current() == "launcher") return;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("first frame at %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    korvath::Application::RequestQuit();
  }
};

int Fail(const std::string& reason) {
  std::fprintf(stderr, "korvath: %s\n", reason.c_str());
  return 1;
}

}  // namespace

int main() {
  using namespace korvath;
  std::unique_ptr<Display> display(Display::Open(Display::Options{}));
  if (!display) return Fail("cannot open the game's window: no display (see the line above)");
  std::string error;
  if (!DesktopHost::OpenData(error)) return Fail(error);  // a second copy on the same folder ends here
  DesktopHost::InstallSystems(true);
  AudioDevice::Open();
  // The art drawn at the build is read first; what it lacks is drawn at one start and read back at the next.
  SpriteAtlas::Get().SetShippedFolder(CacheFolder::Shipped());
  SpriteAtlas::Get().SetCacheFolder(CacheFolder::Path() + "/art");

  // KORVATH_SCENE opens another scene of content/scenes in the real window, for tests under a virtual display;
  // players never set it and always meet the launcher.
  const char* chosen = std::getenv("KORVATH_SCENE");
  std::string scene = chosen && *chosen ? chosen : "launcher";
  if (!SceneLoader::Load(scene)) std::fprintf(stderr, "korvath: the %s scene has faults (see above)\n", scene.c_str());
  static QuitAfterFirstFrame quitAfterFirstFrame;
  if (const char* quit = std::getenv("KORVATH_QUIT_AFTER_FIRST_FRAME"); quit && *quit)
    FrameLoop::Add(quitAfterFirstFrame, 1000);
  Application::Run();
  Preferences::Close();
  AudioDevice::Close();
  return 0;
}
