#include "platform/plugins/PluginBridge.h"

#include <gtest/gtest.h>

#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

class AnswerTaker final : public Component {
 public:
  // Binds the message name to the method; answers refer to the receiver by this string.
  void Describe(Fields& fields) override { fields.Message("VideoFinished", &AnswerTaker::VideoFinished); }
  void VideoFinished(const std::string& payload) {
    // The payload is stored before the new answer is queued, and "again" queues nothing further,
    // so the chain ends there.
    answers.push_back(payload);
    // An answer queued while answers are delivered waits for the next delivery.
    if (payload == "2") PluginBridge::Answer("Channel", "VideoFinished", "again");
  }
  std::vector<std::string> answers;
};

class PluginBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _listener = Log::AddListener([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) _errors.emplace_back(line);
    });
    Log::SetEcho(false);
    PluginBridge::ClearCalls();
  }
  void TearDown() override {
    // Empties the queue while receivers and listener still exist, so that no answer leaks into the
    // next test.
    PluginBridge::DeliverAnswers();
    PluginBridge::Unserve("com.example.Ads");
    // Loops over a copy, because destroying a root can change the scene's own list.
    for (GameObject* root : std::vector<GameObject*>(Scene::Roots())) Scene::DestroyNow(*root);
    Log::RemoveListener(_listener);
    Log::SetEcho(true);
  }
  int _listener = 0;
  std::vector<std::string> _errors;
};

TEST_F(PluginBridgeTest, AnswersArriveBetweenFramesAsMessagesToNamedObjects) {
  AnswerTaker& taker = GameObject::Create("Channel").AddComponent<AnswerTaker>();
  PluginBridge::Serve("com.example.Ads", [](std::string_view method, const std::vector<std::string>& args) {
    if (method == "Play") PluginBridge::Answer("Channel", "VideoFinished", args.at(0));
    return std::string("queued");
  });
  EXPECT_EQ(PluginBridge::Call("com.example.Ads", "Play", {"2"}), "queued");
  EXPECT_TRUE(taker.answers.empty()) << "never inside the call";
  PluginBridge::DeliverAnswers();
  EXPECT_EQ(taker.answers, std::vector<std::string>{"2"});
  // The second delivery brings the "again" that was queued during the first.
  PluginBridge::DeliverAnswers();
  EXPECT_EQ(taker.answers, (std::vector<std::string>{"2", "again"}));

  ASSERT_EQ(PluginBridge::Calls().size(), 1u);
  EXPECT_EQ(PluginBridge::Calls()[0].className, "com.example.Ads");
  EXPECT_EQ(PluginBridge::Calls()[0].method, "Play");
  EXPECT_EQ(PluginBridge::Calls()[0].args, std::vector<std::string>{"2"});
  EXPECT_TRUE(_errors.empty());
}

TEST_F(PluginBridgeTest, UnservedClassesAndMissingReceiversAreLoggedNotThrown) {
  EXPECT_EQ(PluginBridge::Call("com.example.Missing", "Login"), "");
  EXPECT_EQ(PluginBridge::Call("com.example.Missing", "Logout"), "");
  // Both calls name the same class, so the second adds no error.
  EXPECT_EQ(_errors.size(), 1u) << "one line per class";
  EXPECT_EQ(PluginBridge::Calls().size(), 2u) << "calls are recorded all the same";

  PluginBridge::Answer("Nobody", "VideoFinished", "1");
  PluginBridge::DeliverAnswers();
  // The answer to an unknown object adds one error to the one from the calls.
  EXPECT_EQ(_errors.size(), 2u);
}

}  // namespace
}  // namespace korvath
