/*
 * Gives pixel tests a fresh scene, a cleared atlas and a known view, so that a test can place
 * coloured squares, draw a frame and ask which colour stands at a world point. SetUp loads the
 * probe sprites and sets the camera; Square builds objects from those sprites, and PixelAt uses
 * the same camera to turn world points into pixels. PixelAt does not draw, so a test has to render
 * first.
 */
#pragma once
#include <memory>

#include "platform/content/Assets.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/Transform.h"

namespace korvath::testing {

/// An offscreen display 320 x 180, a camera 5 units high at the origin, and a family "probe" of plain squares,
/// one world unit each and centred on their pivot, in white, red and blue.
class GraphicsTest : public SceneTest {
 protected:
  static constexpr const char* kProbe = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="100">
<g id="white" transform="translate(50 50)"><rect x="-32" y="-32" width="64" height="64" fill="#ffffff"/></g>
<g id="red" transform="translate(150 50)"><rect x="-32" y="-32" width="64" height="64" fill="#ff0000"/></g>
<g id="blue" transform="translate(250 50)"><rect x="-32" y="-32" width="64" height="64" fill="#0000ff"/></g>
<g id="halves" transform="translate(350 50)"><rect x="-32" y="-32" width="32" height="64" fill="#ff0000"/><rect y="-32" width="32" height="64" fill="#0000ff"/></g>
</svg>)svg";

  void SetUp() override {
    SceneTest::SetUp();
    if (!Display::Current()) Display::Open({"test", {320, 180}, true, true});
    ASSERT_NE(Display::Current(), nullptr);
    // An open display is kept for later tests and LookTest sizes it differently, so the size is
    // set even when nothing was opened here.
    Display::Current()->Resize({320, 180});
    // A family name loads once until the atlas is cleared; a leftover "probe" would make the load
    // below fail.
    SpriteAtlas::Get().Clear();
    Assets::Clear();
    std::string error;
    ASSERT_TRUE(SpriteAtlas::Get().LoadFamilyText("probe", kProbe, error)) << error;
    GameObject& eye = GameObject::Create("Camera");
    camera = &eye.AddComponent<Camera>();
    camera->SetOrthographicSize(2.5f);
    camera->SetBackgroundColor(Color::Black());
  }
  void TearDown() override {
    SceneTest::TearDown();
    SpriteAtlas::Get().Clear();
    Assets::Clear();
  }

  SpriteRenderer& Square(const char* sprite, glm::vec3 position, const char* name = "Square") {
    GameObject& object = GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(SpriteAtlas::Get().Find(std::string("probe/") + sprite));
    return renderer;
  }
  /// The frame's pixel at a world point, as 0xRRGGBBAA.
  uint32_t PixelAt(glm::vec2 world) {
    Image image = Display::Current()->ReadPixels();
    // 180 pixels over 5 units make 36 pixels a unit around (160, 90), so world (2, 0) is pixel
    // (232, 90); the casts drop fractions.
    glm::vec2 at = camera->WorldToScreenPoint(world);
    return image.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  Camera* camera = nullptr;
};

}  // namespace korvath::testing
