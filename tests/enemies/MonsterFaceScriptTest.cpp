/*
 * Follows a face piece from hidden child of an orc, through free flight, to removal. The one case
 * repeats this for eight random seeds, since the side of the spin is random and both sides must
 * turn up. Frames moves time on at 60 a second, and a Ref to the piece tells whether it still
 * exists.
 */
#include "enemies/MonsterFaceScript.h"

#include <cmath>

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

// A face piece waits hidden on its orc; shown, it leaves the orc upwards, spinning on whichever side, flies on
// its own whatever the orc does, and is gone after five seconds.
TEST_F(MonsterFaceScriptTest, APieceFliesOffSpinningAndIsGoneAfterFiveSeconds) {
  Physics2D::ResetSettings();
  bool spun[2] = {false, false};  // clockwise, anticlockwise
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    Random::Seed(seed);
    GameObject& orc = Make("test/orc_" + std::to_string(seed), R"(<object name="Orc">
  <object name="Fatality" active="false">
    <object name="Face">
      <Rigidbody2D gravityScale="1"/>
      <BoxCollider2D size="0.3 0.3"/>
      <MonsterFaceScript/>
    </object>
  </object>
</object>)");
    GameObject& piece = orc.GetTransform().Find("Fatality/Face")->GetGameObject();
    // The Ref turns false once the piece is destroyed, so it can be tested after the plain
    // reference has become invalid.
    const Ref<GameObject> kept(&piece);
    Frames(3);
    EXPECT_TRUE(kept) << "hidden, it waits on its orc";
    orc.GetTransform().Find("Fatality")->GetGameObject().SetActive(true);
    Frames(3);
    const Rigidbody2D& body = *piece.GetComponent<Rigidbody2D>();
    EXPECT_GT(body.Velocity().y, 0) << seed;
    // A spin of exactly zero counts for neither side.
    if (body.AngularVelocity() != 0) spun[body.AngularVelocity() < 0 ? 0 : 1] = true;
    const float x = piece.GetTransform().Position().x;
    orc.GetTransform().SetPosition({x + 20, 0, 0});
    Frames(1);
    EXPECT_LT(std::abs(piece.GetTransform().Position().x - x), 1) << "the orc does not carry it along";
    // With the 3 frames and the 1 before, this makes 299 since the piece was shown, one short of
    // five seconds (300); the next 3 pass the mark.
    Frames(4 * 60 + 55);
    EXPECT_TRUE(kept) << "still flying just before five seconds";
    Frames(3);
    EXPECT_FALSE(kept) << "gone once five seconds are up";
    Destroy(orc);
  }
  EXPECT_TRUE(spun[0] && spun[1]) << "the spin goes either way";
}

}  // namespace
}  // namespace korvath
