#include <gtest/gtest.h>

#include <fstream>

#include "core/StoreFixture.h"
#include "core/texts/LocalizationText.h"
#include "core/texts/TextLocalizator.h"
#include "platform/canvas/Label.h"
#include "platform/content/Content.h"
#include "platform/input/Device.h"
#include "platform/scene/GameObject.h"

namespace korvath {
namespace {

class TextLocalizatorTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    std::filesystem::create_directories(_folder / "content/texts");
    std::ofstream(_folder / "content/texts/labels.xml") << R"(<?xml version="1.0" encoding="utf-8"?>
<Texts>
  <TextKey name="Play"><English>Play</English><French>Jouer</French><Arabic>العب</Arabic></TextKey>
  <TextKey name="Level"><English>Level {0}</English><Arabic>المستوى {0}</Arabic></TextKey>
  <TextKey name="Coins"><English>{0} coins</English><Arabic>{0}%</Arabic></TextKey>
</Texts>
)";
  }
  void LaunchIn(const std::function<void()>& body) {
    Launch([&] {
      Content::SetRoot((_folder / "content").string());
      Device::SetSystemLanguage(SystemLanguage::English);
      LocalizationText::Initialize();
      body();
    });
  }
  // A label whose authored text is `text`, with a localizer that woke on it.
  static Label& MakeLabel(const std::string& text) {
    GameObject& object = GameObject::Create("Label");
    object.SetActive(false);
    Label& label = object.AddComponent<Label>();
    label.SetText(text);
    object.AddComponent<TextLocalizator>();
    object.SetActive(true);
    return label;
  }
};

TEST_F(TextLocalizatorTest, TheAuthoredTextIsTheKeyAndTheLabelFollowsTheLanguage) {
  LaunchIn([] {
    Label& label = MakeLabel("Play");
    EXPECT_EQ(label.Text(), "Play");
    LocalizationText::Language().SetValue(SystemLanguage::French);
    EXPECT_EQ(label.Text(), "Jouer");
    EXPECT_FALSE(label.RightToLeft());
    LocalizationText::Language().SetValue(SystemLanguage::Arabic);
    EXPECT_EQ(label.Text(), "العب");
    EXPECT_TRUE(label.RightToLeft());
  });
}

TEST_F(TextLocalizatorTest, ParametersStayForLaterKeys) {
  LaunchIn([] {
    Label& label = MakeLabel("Level");
    TextLocalizator& localizer = *label.GetGameObject().GetComponent<TextLocalizator>();
    localizer.SetParams({3});
    EXPECT_EQ(label.Text(), "Level 3");
    localizer.SetLocalizationKey("Coins");
    EXPECT_EQ(label.Text(), "3 coins");
    LocalizationText::Language().SetValue(SystemLanguage::Arabic);
    localizer.SetParams({25});
    EXPECT_EQ(label.Text(), "52%");
    EXPECT_TRUE(label.RightToLeft());
  });
}

}  // namespace
}  // namespace korvath
