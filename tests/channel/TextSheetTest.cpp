/*
 * Covers the text sheet from raw CSV to the words on a label. The first tests feed the reader
 * strings and check rows and typed cells. The fixture then loads a small sheet into the shared
 * TextDatabase, on which lookups by key and language column and the localized labels depend. That
 * database and the current language are global to the process, so SetUp sets both and TearDown
 * puts them back. The last test maps device languages to sheet columns and needs no sheet.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <variant>

#include "channel/TextDatabase.h"
#include "channel/VendraCSVReader.h"
#include "platform/canvas/Label.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"

namespace korvath {
namespace {

using Cell = VendraCSVReader::Cell;

std::string Text(const VendraCSVReader::Row& row, const char* column) {
  auto cell = row.find(column);
  return cell == row.end() ? "<none>" : VendraCSVReader::CellText(cell->second);
}

TEST(VendraCSVReaderTest, SplitsLinesAndCellsAndTypesTheCells) {
  // Every line separator, a quoted comma, numbers, a backslash escape, and lines that add no row.
  const auto rows = VendraCSVReader::Parse(
      "Key,english,count\r\n"
      "hello,\"Hello, world\",12\n\r"
      "half,1.5,1,000\n"
      "\n"
      ",orphan,3\r"
      "escape,a\\nb,-7\n"
      "short,only");
  // The rows are hello, half, escape and short. The blank line adds none, and neither does the
  // orphan line, whose first cell is empty.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(Text(rows[0], "english"), "Hello, world");
  EXPECT_EQ(rows[0].at("count"), Cell(int32_t{12}));
  EXPECT_EQ(rows[1].at("english"), Cell(1.5f));
  // The unquoted comma splits 1,000 into "1" and "000"; count takes the first and the second has
  // no column.
  EXPECT_EQ(rows[1].at("count"), Cell(int32_t{1})) << "a cell beyond the header's count is ignored";
  // The cell holds a backslash followed by n, not a line break. Only the backslash is dropped,
  // which leaves "anb".
  EXPECT_EQ(Text(rows[2], "english"), "anb");
  EXPECT_EQ(rows[2].at("count"), Cell(int32_t{-7}));
  EXPECT_EQ(rows[3].size(), 2u) << "a short line gives a short row";
}

TEST(VendraCSVReaderTest, ReadsCellsAsTheSheetMeansThem) {
  // A whole number becomes an int32_t while it fits. 2147483648 is one past the largest and so
  // becomes a float, as does a number written with a comma, a point or an exponent. Surrounding
  // spaces and one leading sign are accepted, but a doubled sign or a bare exponent leaves the
  // cell a text.
  struct Case {
    const char* raw;
    Cell cell;
  } cases[] = {
      {"12", int32_t{12}},
      {" +12 ", int32_t{12}},
      {"2147483648", 2147483648.0f},
      {"1,000", 1000.0f},
      {"-2.5e3", -2500.0f},
      {"\"\"quoted\"\"", std::string("quoted")},
      {"say \"\"hi\"\"", std::string("say \"\"hi")},
      {"1.2.3", std::string("1.2.3")},
      {"", std::string()},
      {"e5", std::string("e5")},
      {"+-5", std::string("+-5")},
      {"-+5", std::string("-+5")},
  };
  // Quotes are stripped from the ends only: the pair before hi stays in the text while the pair
  // after it goes.
  for (const Case& c : cases) EXPECT_EQ(VendraCSVReader::ReadCell(c.raw), c.cell) << c.raw;
}

TEST(VendraCSVReaderTest, AHeaderAloneOrAMissingSheetGivesNoRows) {
  EXPECT_TRUE(VendraCSVReader::Parse("Key,english").empty());
  EXPECT_TRUE(VendraCSVReader::Parse("Key,english\n").empty());
  // A missing sheet gives no value at all, whereas a header alone gives an empty list.
  // TextDatabase answers an absent sheet with a text of its own, so the two must stay distinct.
  EXPECT_FALSE(VendraCSVReader::Read("no_such_sheet").has_value());
}

class TextSheetTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The title row ends in a comma, so its German cell is present but empty, which the label test
    // relies on.
    TextDatabase::GetInstance().SetData(
        VendraCSVReader::Parse("Key,english,german\nplay,Play,Spielen\ntitle,Knights,\n"));
    LocalizationController::CurrentLanguage = LocalizationController::Internal_Language::English;
  }
  void TearDown() override {
    // The type is spelled out so that this is a sheet with no rows and not an absent one.
    TextDatabase::GetInstance().SetData(std::vector<VendraCSVReader::Row>{});
    LocalizationController::CurrentLanguage = LocalizationController::Internal_Language::English;
    SceneTest::TearDown();
  }
  // The key is part of the template's name, so labels made for different keys in one test are
  // defined separately. The label starts as "designed", which shows whether the sheet's text has
  // replaced it.
  static Label& MakeLabel(const std::string& key, bool capitalise) {
    ContentErrors faults;
    GameObject* caption = Templates::Define(
        "test/caption_" + key,
        fmt::format(
            R"(<object name="Caption"><Label text="designed"/><LocalizedLabel Key="{}" Captialize="{}"/></object>)",
            key, capitalise),
        faults);
    EXPECT_TRUE(faults.All().empty());
    return *Instantiate(*caption).GetComponent<Label>();
  }
};

TEST_F(TextSheetTest, LooksTextsUpByKeyAndLanguageColumn) {
  const TextDatabase& sheet = TextDatabase::GetInstance();
  EXPECT_EQ(sheet.GetLocalizedText("play", "german"), "Spielen");
  EXPECT_EQ(sheet.GetLocalizedText("play", "french"), "");
  EXPECT_EQ(sheet.GetLocalizedText("nothing", "english"), "");
  // This lookup takes no language and goes by CurrentLanguage. Upper case changes the English
  // text, but the German one below comes back as the sheet has it.
  EXPECT_EQ(EntitiesManager::GetLocalizedText("play", EntitiesManager::WordCase::Upper), "PLAY");
  EXPECT_EQ(EntitiesManager::GetLocalizedText("play", EntitiesManager::WordCase::Lower), "play");
  LocalizationController::CurrentLanguage = LocalizationController::Internal_Language::German;
  EXPECT_EQ(EntitiesManager::GetLocalizedText("play", EntitiesManager::WordCase::Upper), "Spielen");

  // An unknown key or column gives an empty text, but an absent sheet gives the fixed one. The
  // reference above is to the same shared object, so it sees the change.
  TextDatabase::GetInstance().SetData(std::nullopt);
  EXPECT_EQ(sheet.GetLocalizedText("play", "english"), TextDatabase::kMissingSheetText);
}

TEST_F(TextSheetTest, ALabelShowsItsSheetTextAndFollowsTheSheetLanguage) {
  Label& play = MakeLabel("play", true);
  Label& title = MakeLabel("title", false);
  Label& unknown = MakeLabel("unknown", false);
  Frames(1);
  EXPECT_EQ(play.Text(), "PLAY");
  EXPECT_EQ(title.Text(), "Knights");
  EXPECT_EQ(unknown.Text(), "designed") << "an empty text keeps the designed one";
  // No frame passes before the checks, so SetLanguage itself has to refresh labels already on
  // show.
  LocalizationController::SetLanguage(LocalizationController::Internal_Language::German);
  EXPECT_EQ(play.Text(), "Spielen");
  EXPECT_EQ(title.Text(), "Knights") << "no German text: the label keeps what it shows";
}

TEST_F(TextSheetTest, TheShippedSheetReadsInEveryColumn) {
  // Replaces the fixture's small sheet with the one Init loads.
  TextDatabase::GetInstance().Init();
  const TextDatabase& sheet = TextDatabase::GetInstance();
  EXPECT_EQ(sheet.GetLocalizedText("privacy_policy", "english"), "Privacy Policy");
  EXPECT_EQ(sheet.GetLocalizedText("game_privacy", "english"), "Korvath Privacy");
  // Counts from zero up to Turkish, so a language placed after Turkish in the enum would not be
  // covered until this bound is moved.
  for (int i = 0; i <= static_cast<int>(LocalizationController::Internal_Language::Turkish); ++i) {
    const auto language = static_cast<LocalizationController::Internal_Language>(i);
    EXPECT_NE(sheet.GetLocalizedText("terms_of_service", LocalizationController::Column(language)), "")
        << LocalizationController::Column(language);
  }
}

TEST(LocalizationControllerTest, MapsTheDeviceLanguageToASheetColumn) {
  using L = LocalizationController::Internal_Language;
  EXPECT_EQ(LocalizationController::FromSystemLanguage(SystemLanguage::Chinese), L::Chinese_Simplified);
  EXPECT_EQ(LocalizationController::FromSystemLanguage(SystemLanguage::ChineseTraditional), L::Chinese_Traditional);
  // A device language with no mapping of its own, as well as an unknown one, falls back to
  // English.
  EXPECT_EQ(LocalizationController::FromSystemLanguage(SystemLanguage::Arabic), L::English);
  EXPECT_EQ(LocalizationController::FromSystemLanguage(SystemLanguage::Unknown), L::English);
  EXPECT_EQ(LocalizationController::Column(L::Chinese_Simplified), "chinese_simplified");
}

}  // namespace
}  // namespace korvath
