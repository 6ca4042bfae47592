/*
 * Checks how the game picks its language and looks up texts by key, using a small text table
 * written to a temporary content folder. A test body runs inside a launch, which sets the content
 * root and the device language before LocalizationText::Initialize reads them. Stored preferences
 * survive from one launch to the next within a test, so a second launch shows what the first one
 * left behind. Later language switches go through the observable Language() value, which stores
 * the choice, rebuilds the table and then tells its listeners.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/PlayerPrefs.h"
#include "core/StoreFixture.h"
#include "core/texts/LocalizationText.h"
#include "platform/content/Content.h"
#include "platform/content/TextKey.h"
#include "platform/input/Device.h"

namespace korvath {
namespace {

// A content folder of its own, with a text table in two files.
class LocalizationTextTest : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    std::filesystem::create_directories(_folder / "content/texts");
    // The Other element repeats the name Play on purpose: if elements other than TextKey were
    // read, Play would count as a duplicate and its lookups would fail.
    Write("a_menu.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Texts>
  <TextKey name="Play"><English>Play</English><French>Jouer</French><German>Spielen</German></TextKey>
  <TextKey name="Twice"><English>first</English></TextKey>
  <TextKey name="Lines"><English>one\ntwo &amp; three</English></TextKey>
  <TextKey name="Odd"><English>a\qb</English></TextKey>
  <TextKey name="Empty"><English></English></TextKey>
  <TextKey name="Chinese"><ChineseSimplified>简体</ChineseSimplified><ChineseTraditional>繁體</ChineseTraditional></TextKey>
  <Other name="Play"><English>ignored</English></Other>
</Texts>
)");
    // Twice now occurs three times over two files, so the duplicate check has to span the whole
    // folder and not a single file.
    Write("b_more.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Texts>
  <TextKey name="Twice"><English>second</English></TextKey>
  <TextKey name="Twice"><English>third</English></TextKey>
  <TextKey name="FrenchOnly"><French>seulement</French></TextKey>
</Texts>
)");
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(_folder / "content/texts" / name) << text;
  }
  // A launch with the device set to `device`, reading this folder's content.
  void LaunchIn(SystemLanguage device, const std::function<void()>& body) {
    Launch([&] {
      Content::SetRoot((_folder / "content").string());
      Device::SetSystemLanguage(device);
      body();
    });
  }
};

TEST_F(LocalizationTextTest, ASupportedDeviceLanguageIsFollowedWithoutBeingStored) {
  LaunchIn(SystemLanguage::French, [] {
    LocalizationText::Initialize();
    EXPECT_EQ(LocalizationText::GetText("Play"), "Jouer");
    EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
  });
  // Nothing was stored by the French launch, so the new device language takes effect here.
  LaunchIn(SystemLanguage::German, [] {
    LocalizationText::Initialize();
    EXPECT_EQ(LocalizationText::GetText("Play"), "Spielen");
  });
}

TEST_F(LocalizationTextTest, AnUnsupportedDeviceLanguageStoresEnglish) {
  LaunchIn(SystemLanguage::Unknown, [] {
    LocalizationText::Initialize();
    // The fallback is written to the preferences, unlike a supported device language, which is
    // followed but not saved.
    EXPECT_EQ(PlayerPrefs::GetInt("Language", 0), static_cast<int>(SystemLanguage::English));
    EXPECT_EQ(LocalizationText::GetText("Play"), "Play");
  });
  LaunchIn(SystemLanguage::French, [] {
    LocalizationText::Initialize();
    EXPECT_EQ(LocalizationText::GetText("Play"), "Play") << "the stored language wins over the device";
  });
}

TEST_F(LocalizationTextTest, SwitchingTheLanguageStoresItAndRebuildsTheTableFirst) {
  LaunchIn(SystemLanguage::English, [] {
    LocalizationText::Initialize();
    struct Label {
      std::string shown;
      void OnLanguage(SystemLanguage) { shown = LocalizationText::GetText("Play"); }
    } label;
    // The listener asks for the text from inside the callback, so it would record the old English
    // word if the change were announced before the table was rebuilt.
    LocalizationText::Language().Changed.Add(&label, &Label::OnLanguage);
    LocalizationText::Language().SetValue(SystemLanguage::French);
    EXPECT_EQ(label.shown, "Jouer") << "the table is rebuilt before the labels hear of the change";
    EXPECT_EQ(PlayerPrefs::GetInt("Language", 0), static_cast<int>(SystemLanguage::French));
    EXPECT_EQ(LocalizationText::GetText("FrenchOnly"), "seulement");
    LocalizationText::Language().SetValue(SystemLanguage::Chinese);
    // The value Chinese selects the ChineseSimplified element; the names differ, so the mapping is
    // explicit.
    EXPECT_EQ(LocalizationText::GetText("Chinese"), "简体");
    // The bare number pins the stored form: saved preferences hold it, so renumbering the language
    // would change what they mean.
    EXPECT_EQ(PlayerPrefs::GetInt("Language", 0), 6);
    LocalizationText::Language().SetValue(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LocalizationText::GetText("Chinese"), "繁體");
    // The label lives on this lambda's stack, so it must be unsubscribed before the body ends.
    LocalizationText::Language().Changed.Remove(&label, &Label::OnLanguage);
  });
}

TEST_F(LocalizationTextTest, MissingDuplicateEmptyAndEscapedTexts) {
  LaunchIn(SystemLanguage::English, [this] {
    LocalizationText::Initialize();
    EXPECT_EQ(LocalizationText::GetText("NoSuchKey"), "NoSuchKey");
    // The key exists, but without an English text it falls back to the key itself, just as an
    // unknown key does.
    EXPECT_EQ(LocalizationText::GetText("FrenchOnly"), "FrenchOnly");
    EXPECT_EQ(LocalizationText::GetText("Twice"), "Twice has been found multiple times in the XML allowed only once!");
    // An element that is present but empty is told apart from a missing one by its own message.
    EXPECT_EQ(LocalizationText::GetText("Empty"), "Not found: Empty");
    // The raw string puts a backslash and an n into the file, which the lookup turns into a line
    // break; the XML entity becomes a plain ampersand.
    EXPECT_EQ(LocalizationText::GetText("Lines"), "one\ntwo & three");
    EXPECT_EQ(LocalizationText::GetText("Odd"), "a\\qb");
    // The whole list is compared, so the missing, duplicate and empty keys above must not log
    // errors; the unknown escape does, and its backslash is kept.
    EXPECT_EQ(errors, (std::vector<std::string>{"Unexpected escape sequence: \\q"}));
  });
}

TEST_F(LocalizationTextTest, ContentMayNameOnlyKeysThatSomeEntryHas) {
  LaunchIn(SystemLanguage::English, [] {
    // Initialize is not called in this test: the key check works from the content without a built
    // table.
    EXPECT_TRUE(TextKey::Exists("Play"));
    EXPECT_TRUE(TextKey::Exists("FrenchOnly")) << "in any language";
    EXPECT_FALSE(TextKey::Exists("NoSuchKey"));
  });
}

}  // namespace
}  // namespace korvath
