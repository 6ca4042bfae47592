/*
 * Checks the reading of the desktop settings from an XML element whose attributes are the
 * settings. Problems do not throw: they are logged as errors and the defaults stand in, for the
 * whole file or for the one bad setting, depending on what is wrong. The fixture gathers those
 * errors so that a test can check both the result and the messages.
 */
#include "desktop/DesktopSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/support/Log.h"

namespace korvath {
namespace {

class DesktopSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _token = Log::AddListener([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) _errors.emplace_back(line);
    });
  }
  // The listener captures this fixture, so it must be gone before the fixture is destroyed.
  void TearDown() override { Log::RemoveListener(_token); }

  std::vector<std::string> _errors;
  int _token = 0;
};

TEST_F(DesktopSettingsTest, ReadsEverySetting) {
  // The flags are set to the opposite of their defaults, so a flag that was not read would show.
  DesktopSettings settings = DesktopSettings::Parse(
      R"(<desktop accountId="p-7" accountName="Ada" refuseSignIn="true" videosAvailable="false"
                  serverAddress="https://games.example.org" debug="true"/>)",
      "desktop.xml");
  EXPECT_EQ(settings.accountId, "p-7");
  EXPECT_EQ(settings.accountName, "Ada");
  EXPECT_TRUE(settings.refuseSignIn);
  EXPECT_FALSE(settings.videosAvailable);
  EXPECT_EQ(settings.serverAddress, "https://games.example.org");
  EXPECT_TRUE(settings.debug);
  EXPECT_TRUE(_errors.empty());
}

// A missing file counts as having no settings and is not an error. Videos are available by
// default, while the other flags are off.
TEST_F(DesktopSettingsTest, AnEmptyElementAndAMissingFileGiveTheDefaultsSilently) {
  for (const DesktopSettings& settings :
       {DesktopSettings::Parse("<desktop/>", "desktop.xml"), DesktopSettings::Load("/nonexistent/desktop.xml")}) {
    EXPECT_EQ(settings.accountId, "");
    EXPECT_FALSE(settings.refuseSignIn);
    EXPECT_TRUE(settings.videosAvailable);
    EXPECT_EQ(settings.serverAddress, "");
    EXPECT_FALSE(settings.debug);
  }
  EXPECT_TRUE(_errors.empty());
}

TEST_F(DesktopSettingsTest, AFileThatIsNotWellFormedNamesItsLineAndGivesTheDefaults) {
  // The unquoted value on the third line breaks the XML. The debug setting on the second line is
  // well formed but is dropped too, as nothing is taken from a broken file.
  DesktopSettings settings = DesktopSettings::Parse("<desktop\n  debug=\"true\"\n  videosAvailable=false/>", "d.xml");
  EXPECT_FALSE(settings.debug);
  EXPECT_TRUE(settings.videosAvailable);
  ASSERT_EQ(_errors.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // message begins with file and line.
  EXPECT_EQ(_errors[0].rfind("d.xml:3: ", 0), 0u) << _errors[0];
  EXPECT_NE(_errors[0].find("default settings"), std::string::npos);
}

TEST_F(DesktopSettingsTest, ABadValueOrAnUnknownSettingIsNamedAndTheRestIsKept) {
  DesktopSettings settings =
      DesktopSettings::Parse(R"(<desktop videosAvailable="no" debgu="true" accountName="Ada"/>)", "desktop.xml");
  // The bad value no leaves the default true in place instead of being read as false.
  EXPECT_TRUE(settings.videosAvailable);
  EXPECT_FALSE(settings.debug);
  EXPECT_EQ(settings.accountName, "Ada");
  ASSERT_EQ(_errors.size(), 2u);
  // The errors come in the order of the attributes, and the name after the misspelt one is still
  // read.
  EXPECT_NE(_errors[0].find("videosAvailable=\"no\" must be true or false"), std::string::npos) << _errors[0];
  EXPECT_NE(_errors[1].find("unknown setting debgu"), std::string::npos) << _errors[1];
}

TEST_F(DesktopSettingsTest, AnotherRootIsRefused) {
  DesktopSettings settings = DesktopSettings::Parse(R"(<settings debug="true"/>)", "desktop.xml");
  // The attribute is valid, but under another root it is not looked at, and one error covers the
  // whole element.
  EXPECT_FALSE(settings.debug);
  ASSERT_EQ(_errors.size(), 1u);
  EXPECT_NE(_errors[0].find("must be <desktop>"), std::string::npos);
}

}  // namespace
}  // namespace korvath
