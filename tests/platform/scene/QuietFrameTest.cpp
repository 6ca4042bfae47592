/*
 * Checks that a settled scene runs frames without allocating memory, with active and inactive
 * objects and pending routines in place.
 */
#include "core/AllocationCounter.h"
#include "platform/scene/SceneFixture.h"

namespace korvath::testing {
namespace {

class Busy final : public Component {
 public:
  int updates = 0, lateUpdates = 0, fixedUpdates = 0;

 private:
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  void FixedUpdate() override { ++fixedUpdates; }
};

using QuietFrameTest = SceneTest;

TEST_F(QuietFrameTest, AFrameWhereNothingChangesAllocatesNothing) {
  std::vector<Busy*> busy;
  for (int i = 0; i < 20; ++i) {
    GameObject& object = GameObject::Create("Object");
    busy.push_back(&object.AddComponent<Busy>());
    object.AddComponent<Component>();
    // Objects 0, 4, 8, 12 and 16 are switched off, so busy[0] stays idle and busy[1] runs.
    if (i % 4 == 0) object.SetActive(false);
  }
  // The test runs 6 frames, about 0.1 s, so none of these waits ends and the routines stay pending
  // throughout.
  Routines::Start(Wait::Seconds(100), [] {});
  Routines::Start(Wait::RealSeconds(100), [] {});
  Routines::Start(Wait::Frames(1000), [] {});
  Frames(3);  // starts, and the lists settle
  CountAllocations count;
  Frames(3);
  EXPECT_EQ(count.Made(), 0u);
  // Three settling frames plus the three counted ones.
  EXPECT_EQ(busy[1]->updates, 6);
  EXPECT_EQ(busy[0]->updates, 0);  // inactive from the start
  EXPECT_GT(busy[1]->fixedUpdates, 0);
}

}  // namespace
}  // namespace korvath::testing
