#include <gtest/gtest.h>

#include <filesystem>

#include "platform/animation/AnimationLibrary.h"
#include "platform/canvas/Button.h"
#include "platform/content/Content.h"
#include "platform/content/SceneLoader.h"
#include "platform/graphics/GraphicsFixture.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace korvath::testing {
namespace {

// The platform's proving scene with the real art and sounds: the hero's clip carries his kinematic body through
// the orc, whose dynamic body lands on the terrain and is struck; the window's button shows its answer.
class ProvingSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    if (!Display::Current()) Display::Open({"test", {1280, 720}, true, true});
    ASSERT_NE(Display::Current(), nullptr);
    Display::Current()->Resize({1280, 720});
    SpriteAtlas::Get().Clear();
    AnimationLibrary::Get().Clear();
    Assets::Clear();
    Content::SetRoot(KORVATH_CONTENT_DIR);
    PhysicsSystem::Install();
  }
  void TearDown() override {
    SceneTest::TearDown();
    Display::Current()->Resize({320, 180});
  }
};

TEST_F(ProvingSceneTest, TheHeroStrikesTheOrcAndTheButtonAnswers) {
  ASSERT_TRUE(SceneLoader::Load("proving"));
  GameObject* orc = GameObject::Find("Orc");
  GameObject* window = GameObject::Find("UI/Window");
  ASSERT_TRUE(orc && window);
  GameObject& answer = window->GetTransform().Find("Answer")->GetGameObject();
  glm::vec2 start = orc->GetTransform().Position2();

  Frames(60);  // the orc has landed on the ground, the hero is still hopping towards him
  glm::vec2 landed = orc->GetTransform().Position2();
  EXPECT_NEAR(landed.y, -3, 0.05f);
  EXPECT_NEAR(landed.x, start.x, 0.05f);

  Frames(60);  // the dash has gone through
  EXPECT_GT(orc->GetTransform().Position2().x, landed.x + 0.5f);

  EXPECT_FALSE(answer.ActiveSelf());
  GameObject::Find("UI/Window/Press")->GetComponent<Button>()->OnPointerClick();
  Frames(2);
  EXPECT_TRUE(answer.ActiveSelf());
  ASSERT_TRUE(Display::Current()->Screenshot((std::filesystem::current_path() / "proving.png").string()));
}

}  // namespace
}  // namespace korvath::testing
