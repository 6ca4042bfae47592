#include "online/social/RuntimePermissionsHandler.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "desktop/PermissionsStandIn.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/plugins/PluginSystem.h"
#include "platform/scene/SceneFixture.h"
#include "platform/storage/Preferences.h"

namespace korvath {
namespace {

using Answer = std::pair<AndroidPermission, bool>;

class RuntimePermissionsHandlerTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The process id and test name keep test processes running side by side from sharing stored
    // marks.
    _folder = std::filesystem::temp_directory_path() /
              ("korvath-permissions-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(_folder);
    ASSERT_TRUE(Preferences::Open(_folder.string()));
    PluginSystem::Install();
    PermissionsStandIn::Install();
    // The object starts as "Permissions" on purpose, so the first test can see the handler rename
    // it.
    _handler = &GameObject::Create("Permissions").AddComponent<RuntimePermissionsHandler>();
  }
  void TearDown() override {
    PermissionsStandIn::Uninstall();
    SceneTest::TearDown();
    // Preferences are closed before their folder is deleted.
    Preferences::Close();
    std::filesystem::remove_all(_folder);
  }

  RuntimePermissionsHandler* _handler = nullptr;
  std::filesystem::path _folder;
};

TEST_F(RuntimePermissionsHandlerTest, TheHandlerTakesTheNameThePluginAddresses) {
  EXPECT_EQ(_handler->GetGameObject().Name(), "PermissionRequesterListener");
  EXPECT_TRUE(RuntimePermissionsHandler::IsPermissionGranted(AndroidPermission::WRITE_EXTERNAL_STORAGE));
  EXPECT_TRUE(RuntimePermissionsHandler::ShowPermissionsExplanation(AndroidPermission::WRITE_EXTERNAL_STORAGE));
}

TEST_F(RuntimePermissionsHandlerTest, AGrantIsRememberedBeforeTheCallAndAnsweredBetweenFrames) {
  std::optional<Answer> answer;
  // The lambda writes to a local by reference, so the frame that delivers the answer has to run
  // inside this test.
  RuntimePermissionsHandler::GrantPermission(AndroidPermission::WRITE_EXTERNAL_STORAGE,
                                             [&](AndroidPermission p, bool granted) { answer = Answer(p, granted); });
  EXPECT_EQ(Preferences::GetInt("WAS_REQUESTED_WRITE_EXTERNAL_STORAGE"), 1);
  // The permission travels as its number in text: 0 here, while 1 is ACCESS_COARSE_LOCATION and 2
  // is READ_PHONE_STATE in the tests below.
  EXPECT_EQ(PluginBridge::Calls().back().args, std::vector<std::string>{"0"});
  EXPECT_FALSE(answer);
  Frames(1);
  EXPECT_EQ(answer, Answer(AndroidPermission::WRITE_EXTERNAL_STORAGE, true));
}

TEST_F(RuntimePermissionsHandlerTest, SingleAnswersAreParsedAndMalformedOnesIgnored) {
  int calls = 0;
  std::optional<Answer> answer;
  RuntimePermissionsHandler::GrantPermission(AndroidPermission::READ_PHONE_STATE, [&](AndroidPermission, bool) {
    ++calls;  // replaced before any answer: never called
  });
  RuntimePermissionsHandler::GrantPermission(AndroidPermission::READ_PHONE_STATE,
                                             [&](AndroidPermission p, bool granted) { answer = Answer(p, granted); });
  // A usable answer is exactly "number:status". Among these, "2" has no status, one has a third
  // field, one has a letter for its number and one has no number.
  for (const char* malformed : {"", "2", "1:PERMISSION_GRANTED:x", "a:PERMISSION_GRANTED", ":PERMISSION_GRANTED"})
    _handler->SinglePermissionRequestCallbackInternal(malformed);
  EXPECT_FALSE(answer);
  _handler->SinglePermissionRequestCallbackInternal("2:PERMISSION_DENIED");
  EXPECT_EQ(answer, Answer(AndroidPermission::READ_PHONE_STATE, false));
  // The permission passed on comes from the answer's text, not from the request: 1 gives
  // ACCESS_COARSE_LOCATION although READ_PHONE_STATE was asked for.
  _handler->SinglePermissionRequestCallbackInternal("1:PERMISSION_GRANTED");  // an answer keeps the callback
  EXPECT_EQ(answer, Answer(AndroidPermission::ACCESS_COARSE_LOCATION, true));
  Frames(1);  // the stand-in's answers to both requests reach the waiting callback
  EXPECT_EQ(answer, Answer(AndroidPermission::READ_PHONE_STATE, true));
  EXPECT_EQ(calls, 0);
}

TEST_F(RuntimePermissionsHandlerTest, AMultipleRequestMarksEachPermissionAndTakesTheStatusWord) {
  std::vector<bool> answers;
  RuntimePermissionsHandler::GrantPermissions(
      {AndroidPermission::ACCESS_COARSE_LOCATION, AndroidPermission::READ_PHONE_STATE},
      [&](bool granted) { answers.push_back(granted); });
  EXPECT_EQ(Preferences::GetInt("WAS_REQUESTED_ACCESS_COARSE_LOCATION"), 1);
  EXPECT_EQ(Preferences::GetInt("WAS_REQUESTED_READ_PHONE_STATE"), 1);
  // Both numbers go out in a single plugin call, in the order requested.
  EXPECT_EQ(PluginBridge::Calls().back().args, (std::vector<std::string>{"1", "2"}));
  Frames(1);
  _handler->MultiPermissionRequestCallbackInternal("PERMISSION_DENIED");
  _handler->MultiPermissionRequestCallbackInternal("");
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace korvath
