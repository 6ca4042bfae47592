// Companions' shots in a small round: the authored default hero on flat ground with the real elf and her arrow.
// Each case is one launch in a child process on a fresh store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmallRound.h"
#include "arsenal/followers/ElfArrow.h"
#include "arsenal/followers/Follower.h"
#include "core/Layers.h"
#include "core/settings/GameSettings.h"
#include "desktop/RecordingStandIn.h"
#include "enemies/Monster.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {
namespace {

class FollowerShotsTest : public SmallRound {
 protected:
  /// An arrow shot by a waiting elf at `elfX`, flying level at the orc's height.
  static ElfArrow& ShootArrow(Follower& elf, float elfX) {
    elf.GetTransform().SetPosition({elfX, -3, 0});
    ElfArrow& arrow = Made<ElfArrow>("followers/elf_arrow");
    arrow.Initialize(elf);
    return arrow;
  }
};

// An arrow that strikes a monster without a mouth sticks in the monster itself; one whose elf has gone since it
// was shot hurts nobody and follows no companion that is no longer there.
TEST_F(FollowerShotsTest, AnArrowSticksInAMouthlessOrcAndOneWithoutItsElfHarmsNobody) {
  Launch([this] {
    CharacterController& hero = Boot();
    const float x = hero.GetTransform().Position().x;
    Follower& elf = Made<Follower>("followers/elf");
    Monster& orc = MouthlessOrc(x + 3);
    ElfArrow& arrow = ShootArrow(elf, x + 1);
    for (int i = 0; i < 90 && !arrow.IsHit(); ++i) Frames(1);
    ASSERT_TRUE(arrow.IsHit());
    EXPECT_LT(orc.HitPoints, 100) << "the elf's blow";
    EXPECT_EQ(arrow.GetTransform().Parent(), &orc.GetTransform()) << "held by the monster itself";

    const float before = orc.HitPoints;
    ElfArrow& orphan = ShootArrow(elf, x + 1);
    Destroy(elf.GetGameObject());
    for (int i = 0; i < 90 && !orphan.IsHit(); ++i) Frames(1);
    EXPECT_TRUE(orphan.IsHit()) << "it still meets the orc";
    EXPECT_EQ(orc.HitPoints, before) << "but without its elf it does no harm";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

}  // namespace
}  // namespace korvath
