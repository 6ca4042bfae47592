#include "desktop/DesktopHost.h"

#include <malloc.h>

#include "desktop/DesktopServices.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/canvas/FontWarmup.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/input/SdlInput.h"
#include "platform/net/HttpSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/plugins/PluginSystem.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/System.h"
#include "platform/storage/Preferences.h"
#include "platform/support/DataFolder.h"
#include "platform/time/TrustedClock.h"

namespace korvath {
namespace {

// Reads the window's events into the input queue at the start of each frame.
class WindowEvents final : public System {
 public:
  void PollInput() override {
    if (Display* display = Display::Current()) SdlInput::Pump(display->Window());
  }
};

}  // namespace

bool DesktopHost::OpenData(std::string& error) {
  // Large blocks (the art's drawing surfaces, decoded sounds, grabbed frames) go back to the system when they are
  // freed, on whichever thread: left to itself the allocator keeps the start-up's drawing threads' blocks for
  // good, and lets round after round of such blocks fragment its heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  if (!DataFolder::Create(&error) || !Preferences::Open(DataFolder::Path(), &error)) return false;
  TrustedClock::Open(DataFolder::Path());
  return true;
}

void DesktopHost::InstallSystems(bool windowEvents) {
  if (windowEvents) {
    static WindowEvents events;
    FrameLoop::Remove(events);
    FrameLoop::Add(events, -100);
  }
  PhysicsSystem::Install();
  Graphics::Get();
  AnimationSystem::Get();
  AudioSystem::Install();
  FontWarmup::Install();
  HttpSystem::Install();
  PluginSystem::Install();
  DesktopServices::Install();
}

}  // namespace korvath
