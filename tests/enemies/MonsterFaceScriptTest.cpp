#include "enemies/MonsterFaceScript.h"

#include <gtest/gtest.h>

#include "platform/content/Templates.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "platform/support/Random.h"

namespace korvath {
namespace {

class MonsterFaceScriptTest : public testing::SceneTest {
 protected:
  void TearDown() override {
    Templates::Clear();
    SceneTest::TearDown();
  }
};

// A face piece leaves upwards, spinning, on whichever side, and is gone after five seconds.
TEST_F(MonsterFaceScriptTest, APieceFliesOffSpinningAndIsGoneAfterFiveSeconds) {
  Physics2D::ResetSettings();
  bool spun[2] = {false, false};  // clockwise, anticlockwise
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    Random::Seed(seed);
    GameObject& piece = Make("test/face_" + std::to_string(seed), R"(<object name="Face">
  <Rigidbody2D gravityScale="1"/>
  <BoxCollider2D size="0.3 0.3"/>
  <MonsterFaceScript/>
</object>)");
    const Ref<GameObject> kept(&piece);
    Frames(3);
    const Rigidbody2D& body = *piece.GetComponent<Rigidbody2D>();
    EXPECT_GT(body.Velocity().y, 0) << seed;
    if (body.AngularVelocity() != 0) spun[body.AngularVelocity() < 0 ? 0 : 1] = true;
    Frames(4 * 60 + 56);
    EXPECT_TRUE(kept) << "still flying just before five seconds";
    Frames(3);
    EXPECT_FALSE(kept) << "gone once five seconds are up";
  }
  EXPECT_TRUE(spun[0] && spun[1]) << "the spin goes either way";
}

}  // namespace
}  // namespace korvath
