#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "online/server/Client.h"
#include "platform/content/Assets.h"
#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "platform/graphics/Graphics.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Scene.h"
#include "platform/support/DataFolder.h"

namespace {

// ctest runs each test in a process of its own, but the binary is also run whole. What a test points elsewhere
// (the content and data folders, the game server), switches on (drawing), leaves in flight (requests to a server
// that is gone) or loads from its own small fixtures (tables, templates) is put back after it, so that the next test
// starts as it would in a process of its own.
class ProcessState final : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override { _contentRoot = korvath::Content::Root(); }
  void OnTestEnd(const testing::TestInfo&) override {
    using namespace korvath;
    Scene::Unload(false);
    Scene::CarryOutDestruction();
    Templates::Clear();
    Assets::Clear();
    Graphics::Get().SetDrawing(false);
    HttpClient::CancelAll();
    Content::SetRoot(_contentRoot);
    DataFolder::SetPath("");
    Client::SetServerAddressOverride("");
  }

 private:
  std::string _contentRoot;
};

}  // namespace

// The one entry point of the unit tests. They need no display and no sound device, wherever they are run from.
int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ProcessState);
  return RUN_ALL_TESTS();
}
