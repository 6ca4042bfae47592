#include <gtest/gtest.h>

#include <filesystem>

#include "platform/animation/AnimationLibrary.h"
#include "platform/content/Content.h"
#include "platform/content/SceneLoader.h"
#include "platform/graphics/GraphicsFixture.h"

namespace korvath::testing {
namespace {

// The drawing test scene with the real art, in landscape and in portrait: it loads without a fault, stays within
// the draw-call budget, and leaves a screenshot in the build folder to look at.
class LookTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    if (!Display::Current()) Display::Open({"test", {1280, 720}, true, true});
    ASSERT_NE(Display::Current(), nullptr);
    SpriteAtlas::Get().Clear();
    AnimationLibrary::Get().Clear();
    Assets::Clear();
    Content::SetRoot(KORVATH_CONTENT_DIR);
  }
  void TearDown() override {
    SceneTest::TearDown();
    Display::Current()->Resize({320, 180});
  }
};

TEST_F(LookTest, TheTestSceneDrawsInFewCallsInBothShapes) {
  ASSERT_TRUE(SceneLoader::Load("look"));
  for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
    Display::Current()->Resize(size);
    Frames(20);
    std::string name = size.x > size.y ? "look-landscape.png" : "look-portrait.png";
    ASSERT_TRUE(Display::Current()->Screenshot((std::filesystem::current_path() / name).string()));
    EXPECT_LE(Graphics::Get().LastDrawCalls(), 30);
    EXPECT_GT(Graphics::Get().LastItemCount(), 30u);
  }
}

}  // namespace
}  // namespace korvath::testing
