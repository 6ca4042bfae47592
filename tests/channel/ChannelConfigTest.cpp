/*
 * Checks the fixed values and helpers of the channel's configuration: version text, hash and
 * identifier format, the package setting's shared default record, and a JSON round trip that must
 * notice altered input.
 */
#include "channel/ChannelConfig.h"

#include <gtest/gtest.h>

#include "platform/support/Log.h"
#include "platform/support/Random.h"

namespace korvath {
namespace {

TEST(ChannelConfigTest, TheBuildsVersionAndTheHashesText) {
  EXPECT_EQ(TrackedBundleVersion::Current().ToString(), "1.6.0-1");
  EXPECT_EQ(GameConfig::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(GameConfig::GetMD5Hash("Korvath"), GameConfig::GetMD5Hash("Korvath"));
  const std::string id = GameConfig::GetIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(ChannelConfigTest, WithoutItsTableThePackageSettingIsOneEmptyRecord) {
  SDKPackageManagerSetting& setting = SDKPackageManagerSetting::Instance();
  EXPECT_EQ(&setting, &SDKPackageManagerSetting::Instance());
  EXPECT_FALSE(setting.googlePlay || setting.steam || setting.mediationSdk);
  EXPECT_EQ(setting.selectedPublisherIndex, 0);
}

TEST(ChannelConfigTest, TheJsonRoundTripComesBackUnchangedAndCatchesAChange) {
  // A fixed seed makes the twenty round trips use the same random values on each run, so a failure
  // can be repeated.
  Random::Seed(7);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(JsonRoundTripTest::Run());
  std::vector<std::string> errors;
  // The listener writes into a local vector by reference, so it is removed before that vector goes
  // out of scope.
  int token = Log::AddListener([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  EXPECT_FALSE(JsonRoundTripTest::Deserialize(R"({"stringField2":"stringField2","extra":1})"));
  Log::RemoveListener(token);
  ASSERT_EQ(errors.size(), 1u);
  // rfind from position 0 tests for a prefix; the rest of the message is left open.
  EXPECT_EQ(errors[0].rfind("json test error : \n'", 0), 0u);
}

}  // namespace
}  // namespace korvath
