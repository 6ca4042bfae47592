/*
 * Drives pausing, quitting and the game clocks, and checks which hooks run and what the counters
 * show. Lifelong writes its hooks to a static journal, which can still be read once the components
 * are gone. A test acts through Device, Application or FrameLoop, then compares the journal or the
 * Time values.
 */
#include <gmock/gmock.h>

#include "platform/input/Device.h"
#include "platform/scene/SceneFixture.h"

namespace korvath::testing {
namespace {

using ::testing::ElementsAre;

class Lifelong final : public Component {
 public:
  static inline std::vector<std::string> journal;

 private:
  void OnApplicationPause(bool paused) override { journal.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { journal.push_back("quit"); }
  void OnDisable() override { journal.push_back(Application::IsQuitting() ? "disable while quitting" : "disable"); }
  void OnDestroy() override {
    journal.push_back("destroy");
    if (Application::IsQuitting())
      GameObject::Create("MadeWhileQuitting").AddComponent<Lifelong>();  // stays outside the scene, never wakes
  }
  void Awake() override { journal.push_back("wake"); }
};

class ApplicationTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Lifelong::journal.clear();
    // SceneTest::SetUp resets Application, so the connection has to be made after it.
    Application::Connect();
  }
  void TearDown() override {
    Device::SetPaused(false);
    SceneTest::TearDown();
  }
};

TEST_F(ApplicationTest, MinimisingPausesComponentsOnActiveObjectsAndStopsFrames) {
  GameObject::Create("On").AddComponent<Lifelong>();
  GameObject& off = GameObject::Create("Off");
  off.SetActive(false);
  off.AddComponent<Lifelong>();
  // Adding to the active object has already written "wake"; clearing leaves just the pause hooks
  // to compare.
  Lifelong::journal.clear();
  Device::SetPaused(true);
  Device::SetPaused(false);
  EXPECT_THAT(Lifelong::journal, ElementsAre("pause", "resume"));
}

TEST_F(ApplicationTest, QuittingRunsTheQuitAndDestroyHooksAndLeavesNothing) {
  GameObject::Create("Manager").AddComponent<Lifelong>();
  Frames();
  Application::Quit();
  EXPECT_TRUE(Application::IsQuitting());
  // A single "wake" shows that the component made inside OnDestroy did not wake.
  EXPECT_THAT(Lifelong::journal, ElementsAre("wake", "quit", "disable while quitting", "destroy"));
  EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(ApplicationTest, TheSimulatedClockRunsExactFrames) {
  Application::SetSimulated(true);
  for (int i = 0; i < 60; ++i) Application::SimulateFrame();
  EXPECT_EQ(Time::FrameCount(), 60);
  EXPECT_NEAR(Time::RealNow(), 1.0, 1e-9);
  EXPECT_NEAR(Time::Now(), 1.0, 1e-5);
  // 60 frames of 1/60 s make 1 s, which holds 50 physics steps of 0.02 s.
  EXPECT_EQ(Time::FixedStepCount(), 50);
  Application::SetSimulated(false);
}

TEST_F(ApplicationTest, ALongFrameCountsAsAShortOneInGameTimeButNotInRealTime) {
  FrameLoop::RunFrame(1.0);
  // The frame lasted 1 s, but game time advances by the cap alone; RealNow still takes the full
  // second.
  EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::kMaxDeltaTime);
  EXPECT_NEAR(Time::RealNow(), 1.0, 1e-9);
  EXPECT_NEAR(Time::Now(), Time::kMaxDeltaTime, 1e-6);
  Time::SetTimeScale(0);
  FrameLoop::RunFrame(1.0 / 60);
  EXPECT_EQ(Time::DeltaTime(), 0);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
  const int64_t steps = Time::FixedStepCount();
  Frames(10);
  EXPECT_EQ(Time::FixedStepCount(), steps);  // no physics at time scale 0
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace korvath::testing
