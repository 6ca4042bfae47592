/*
 * Checks labels that translate themselves, the content check over the text files, and the drawing
 * of Arabic. A TextLocalizator takes the authored text of its Label as key, then rewrites the text
 * and its direction when the key, the parameters or the language change. The content check needs
 * no launch: it reads the files under the content root and collects errors with file and line. The
 * last test takes a localized label on to the rasterizer and compares pixels, so it covers the
 * stored digit order and the drawing direction together.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/StoreFixture.h"
#include "core/texts/LocalizationText.h"
#include "core/texts/TextLocalizator.h"
#include "platform/canvas/Label.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/input/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextRasterizer.h"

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
  // Sets up in the order the tests rely on: content root, then device language, then the table, so
  // that body starts in English with texts ready.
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
    // Kept inactive while it is put together, so that the localizer wakes with the authored text
    // already in the label. Woken earlier, it would have no key to take from it.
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
    // The label now shows a translation, yet the next switch to Arabic still finds its text: the
    // key is held apart from the shown string.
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
    // The parameter 3 given for Level is used again for Coins without another SetParams call.
    localizer.SetLocalizationKey("Coins");
    EXPECT_EQ(label.Text(), "3 coins");
    LocalizationText::Language().SetValue(SystemLanguage::Arabic);
    localizer.SetParams({25});
    // The Arabic text is {0}% and the number 25 is stored reversed, giving 52%, which reads as 25
    // with its percent sign when drawn from right to left.
    EXPECT_EQ(label.Text(), "52%");
    EXPECT_TRUE(label.RightToLeft());
  });
}

// An Arabic label with a number: its letters join and, drawn right to left, the number reads as written. The
// picture is saved for a person to look at; the path is printed.
TEST_F(TextLocalizatorTest, TheContentCheckWantsEveryLanguageWithTheEnglishPlaceholders) {
  // The root is set directly because no launch runs here; the fixture's labels.xml is already in
  // the folder.
  Content::SetRoot((_folder / "content").string());
  ContentErrors errors;
  LocalizationText::CheckTexts(errors);
  std::vector<std::string> reasons;
  for (const ContentError& error : errors.All()) reasons.push_back(error.reason);
  // "Play" lacks ten languages; "Coins" has its Arabic placeholder, but "%" where English has " coins".
  EXPECT_EQ(std::count_if(reasons.begin(), reasons.end(),
                          [](const std::string& r) { return r.find("\"Play\" has no") != std::string::npos; }),
            10);
  // Matches one reason in full to fix its wording; the count above looks only at its beginning.
  EXPECT_EQ(std::count(reasons.begin(), reasons.end(), "text key \"Play\" has no German text"), 1);
  EXPECT_EQ(std::count_if(reasons.begin(), reasons.end(),
                          [](const std::string& r) { return r.find("placeholders") != std::string::npos; }),
            0);
  // Written after the first check, so the second one has to read the folder again to find it. The
  // German text drops {1}, which would lose a value on screen.
  std::ofstream(_folder / "content/texts/more.xml") << R"(<?xml version="1.0" encoding="utf-8"?>
<Texts>
  <TextKey name="Score"><English>{0} of {1}</English><German>{0} von</German></TextKey>
</Texts>
)";
  ContentErrors more;
  LocalizationText::CheckTexts(more);
  bool placeholders = false;
  // The entry stands on the third line of its file, after the XML declaration and the root
  // element.
  for (const ContentError& error : more.All())
    placeholders |= error.file == "texts/more.xml" && error.line == 3 &&
                    error.reason == "the German text of \"Score\" has other placeholders than the English one";
  EXPECT_TRUE(placeholders);
}

// Every character must be drawn by a font of its language; a language's name in its own script is, in any
// language, and spaces, line breaks and direction marks are not characters to draw.
TEST_F(TextLocalizatorTest, TheContentCheckWantsEveryCharacterDrawnByAFontOfTheLanguage) {
  // The first entry holds Japanese script under English, Russian and Arabic, the Arabic one also
  // with a direction mark, and none may be reported. The second mixes an escaped line break,
  // Japanese under its own language and German characters from a private-use plane, which have no
  // standard glyphs.
  std::ofstream(_folder / "content/texts/fonts.xml")
      << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Texts>\n"
         "  <TextKey name=\"Japanese\"><English>\u65E5\u672C\u8A9E</English><Russian>\u65E5\u672C\u8A9E</Russian>"
         "<Arabic>\u202E\u0627\u0644\u0639\u0628 \u65E5\u672C</Arabic></TextKey>\n"
         "  <TextKey name=\"Odd\"><English>Go\\n</English><German>Los \U0010FFFD \U0010FFFD \U0010FFFC</German>"
         "<Japanese>\u3044\u3051</Japanese></TextKey>\n</Texts>\n";
  Content::SetRoot((_folder / "content").string());
  ContentErrors errors;
  LocalizationText::CheckTexts(errors);
  std::vector<std::string> fonts;
  // Missing languages are reported for these entries as well, so the list is narrowed to the font
  // errors.
  for (const ContentError& error : errors.All())
    if (error.reason.find("no font") != std::string::npos)
      fonts.push_back(error.file + ":" + std::to_string(error.line) + ": " + error.reason);
  // U+10FFFD occurs twice in the German text but is named once, and the characters are listed in
  // order of first appearance.
  EXPECT_EQ(fonts, (std::vector<std::string>{"texts/fonts.xml:4: the German text of \"Odd\" has characters that no "
                                             "font of the language draws: U+10FFFD, U+10FFFC"}));
}

TEST_F(TextLocalizatorTest, AnArabicLabelJoinsItsLettersAndReadsItsNumber) {
  LaunchIn([] {
    // The language is switched before the label is made, so this also covers a localizer that
    // wakes in a right-to-left language.
    LocalizationText::Language().SetValue(SystemLanguage::Arabic);
    Label& label = MakeLabel("Level");
    label.GetGameObject().GetComponent<TextLocalizator>()->SetParams({25});
    ASSERT_TRUE(label.RightToLeft());
    TextStyle style;
    style.size = 56;
    style.outlineWidth = 3;
    // Wrapping is off so that the label stays on one line and its pixels can be compared.
    style.wrap = false;
    style.language = SystemLanguage::Arabic;
    style.rightToLeft = true;
    auto render = [&](std::string text, const TextStyle& with) {
      TextRequest request;
      request.text = std::move(text);
      request.box = {600, 100};
      request.style = with;
      return TextRasterizer::Render(request);
    };
    TextImage shown = render(label.Text(), style);
    ASSERT_GT(shown.width, 0);

    // Joined letters: the same word with joining forbidden between its letters draws differently.
    const std::string word = "المستوى", nonJoiner = "\u200c";
    // These Arabic letters take two bytes each in UTF-8, hence the step of two. The seven letters
    // get six non-joiners between them and none after the last.
    std::string apart;
    for (size_t i = 0; i < word.size(); i += 2) apart += word.substr(i, 2) + (i + 2 < word.size() ? nonJoiner : "");
    EXPECT_FALSE(render(word, style).pixels == render(apart, style).pixels);

    // The number: the digits are laid out in the order that makes a right-to-left line read "25".
    TextStyle leftToRight = style;
    leftToRight.rightToLeft = false;
    // The stored label ends in the digits 52, one byte each, so the last two bytes are the number.
    const std::string number = label.Text().substr(label.Text().size() - 2);
    // The reversed digits drawn from right to left must give exactly the picture of 25 drawn from
    // left to right.
    EXPECT_TRUE(render(number, style).pixels == render("25", leftToRight).pixels) << number;

    // The sheet is 40 wider and 20 taller than the text box, which leaves a margin of 20 at the
    // sides and 10 above and below.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 120);
    cairo_t* cairo = cairo_create(sheet);
    cairo_set_source_rgb(cairo, 0.55, 0.42, 0.28);
    cairo_paint(cairo);
    // Cairo does not copy these pixels, so the image must stay alive until drawing is finished.
    // The stride is four bytes per pixel with no padding between rows.
    cairo_surface_t* picture =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(shown.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            shown.width, shown.height, shown.width * 4);
    cairo_set_source_surface(cairo, picture, 20 + shown.topLeft.x, 10 + shown.topLeft.y);
    cairo_paint(cairo);
    // The context still holds its own reference to this surface as its source; the surface is
    // freed when the context is destroyed.
    cairo_surface_destroy(picture);
    cairo_destroy(cairo);
    std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "korvath-arabic-25.png";
    ASSERT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(sheet);
    std::printf("arabic label drawn to %s\n", path.c_str());
  });
}

}  // namespace
}  // namespace korvath
