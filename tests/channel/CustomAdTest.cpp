/*
 * Drives the custom promotion button from the set-up call to its visible state, with the icon's
 * address answered by a handler mounted in the client. SetUp mounts that handler first, then
 * defines and instantiates a small object tree in which the manager refers to the button object
 * and the button starts inactive. Each test calls SetupCustomAd, lets a few frames pass and then
 * reads the title, picture, active flag and callback count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "channel/VendraPromotion.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RawImage.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/graphics/GraphicsFixture.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpSystem.h"

namespace korvath {
namespace {

constexpr const char* kSite = "http://promotion.test/";

// The custom promotion's button: its title at once, and it shows only once its icon has come.
class CustomAdTest : public testing::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    HttpSystem::Install();
    // Any address ending in icon.png gets a 200 with a freshly encoded image, and any other gets a
    // 404. The sides differ, 16 by 8, so a picture with width and height swapped would fail the
    // size check.
    HttpClient::Mount(kSite, [](const HttpRequest& request) -> HttpResponse {
      if (request.url.ends_with("icon.png")) {
        Image image(16, 8);
        const std::vector<uint8_t> png = image.EncodePng();
        return {200, std::string(png.begin(), png.end()), ""};
      }
      return {404, "", "HTTP 404"};
    });
    ContentErrors faults;
    GameObject* made = Templates::Define("test/promotion", R"(<object name="Promotion"><Canvas/>
  <object name="Manager"><VendraPromotionManager _customAd="../CustomAd"/></object>
  <object name="CustomAd" active="false"><RectTransform sizeDelta="120 150"/><Button/>
    <VendraCustomAd _button="." _icon="./Icon" _titleLabel="./Title"/>
    <object name="Icon"><RectTransform sizeDelta="100 100"/><RawImage/></object>
    <object name="Title"><RectTransform sizeDelta="110 30"/><Label/></object>
  </object>
</object>)",
                                         faults);
    ASSERT_TRUE(faults.All().empty());
    root = &Instantiate(*made);
    customAd = root->GetTransform().Find("CustomAd")->GetGameObject().GetComponent<VendraCustomAd>();
    // Taking the start-up errors here also means that those the missing-icon test takes later come
    // from its own fetch.
    TakeErrors();  // no phone here: the promotion plug-in cannot start
  }
  void TearDown() override {
    HttpClient::Unmount(kSite);
    GraphicsTest::TearDown();
  }

  GameObject* root = nullptr;
  VendraCustomAd* customAd = nullptr;
};

TEST_F(CustomAdTest, TheButtonShowsWithItsIconAndTitleOnceTheIconHasCome) {
  int called = 0;
  // The callback holds a reference to a local, so the frames that may run it have to pass before
  // the test returns.
  VendraPromotionManager::SetupCustomAd(std::string(kSite) + "icon.png", "Knights Arena", [&] { ++called; });
  EXPECT_EQ(customAd->Title(), "Knights Arena");
  EXPECT_FALSE(customAd->GetGameObject().ActiveSelf()) << "not before its icon";
  Frames(3);
  ASSERT_NE(customAd->Picture(), nullptr);
  EXPECT_EQ(customAd->Picture()->Size(), glm::ivec2(16, 8));
  EXPECT_TRUE(customAd->GetGameObject().ActiveSelf());
  EXPECT_EQ(called, 1);
}

TEST_F(CustomAdTest, AnIconThatDoesNotComeLeavesTheButtonHiddenAndTheCallerUncalled) {
  int called = 0;
  // gone.png misses the icon.png suffix, so the handler answers 404 with no body.
  VendraPromotionManager::SetupCustomAd(std::string(kSite) + "gone.png", "Knights Arena", [&] { ++called; });
  Frames(3);
  EXPECT_FALSE(TakeErrors().empty()) << "the failed fetch is logged";
  EXPECT_EQ(customAd->Picture(), nullptr);
  EXPECT_FALSE(customAd->GetGameObject().ActiveSelf());
  EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace korvath
