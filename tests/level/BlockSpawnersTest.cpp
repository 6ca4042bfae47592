#include <gtest/gtest.h>

#include <vector>

#include "core/Layers.h"
#include "core/StoreFixture.h"
#include "enemies/Monster.h"
#include "level/LevelController.h"
#include "level/MonsterSpawner.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/Frames.h"
#include "round/GameController.h"

namespace korvath {
namespace {

// The small pieces a block template carries to people itself, with the authored orc; each case is a launch of its
// own on a fresh store.
class BlockSpawnersTest : public StoreFixture {
 protected:
  static GameObject& Make(const char* name, const std::string& xml) {
    ContentErrors faults;
    GameObject* made = Templates::Define(name, xml, faults);
    EXPECT_TRUE(faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().Text());
    return Instantiate(*made);
  }
  static size_t Orcs() { return GameObject::FindObjectsOfType<Monster>().size(); }
};

// The orc is made once for the block, not once a visit; the flagged settings replace the template's and the
// others stay as authored; a block that goes before the round takes its orc with it at once.
TEST_F(BlockSpawnersTest, ABlocksOwnOrcIsMadeOnceWithItsPresetHopsAndGoesWithTheBlock) {
  Launch([] {
    Physics2D::ResetSettings();
    GameController::isGameStarted = false;
    GameObject& block = Make("test/orc_block", R"(<object name="Block">
  <object name="Spawner" position="6 0 0">
    <MonsterSpawner Monster="enemies/plain" SetSeries="true" Series="500, 700" SetIsJumping="true" IsJumping="false"
                    SetSeriesPhase="true" SeriesPhase="1" PushTime="2" isGrounded="false"/>
  </object>
</object>)");
    Frames(1);
    auto* spawner = block.GetTransform().Find("Spawner")->GetGameObject().GetComponent<MonsterSpawner>();
    ASSERT_NE(spawner, nullptr);
    Monster* orc = spawner->SpawnedMonster.Get();
    ASSERT_NE(orc, nullptr);
    EXPECT_NEAR(orc->GetTransform().Position().x, 6, 0.01f);
    EXPECT_EQ(orc->Series, (std::vector<float>{500, 700}));
    EXPECT_FALSE(orc->IsJumping);
    EXPECT_EQ(orc->SeriesPhase, 1);
    EXPECT_FLOAT_EQ(orc->PushTime, 0.3f) << "a value whose flag is off stays as the template has it";
    EXPECT_TRUE(orc->isGrounded) << "a value whose flag is off stays as the template has it";

    block.SetActive(false);
    block.SetActive(true);
    Frames(1);
    EXPECT_EQ(spawner->SpawnedMonster.Get(), orc) << "a second visit makes no second orc";
    EXPECT_EQ(Orcs(), 1u);

    Destroy(block);
    Frames(1);
    EXPECT_EQ(Orcs(), 0u);
  });
}

// Entering the stretch widens the camera's lead on the hero by half; leaving it gives the lead back.
TEST_F(BlockSpawnersTest, AViewTriggerWidensTheCamerasLeadWhileTheHeroIsInIt) {
  Launch([] {
    Physics2D::ResetSettings();
    Make("test/level", R"(<object name="Rig">
  <CameraMover DistDelta="4"/>
  <object name="Spawner"><SpawnController/></object>
  <object name="Start"><LevelBlock ExitPoint="." CheckPoint="." SpawnPointList="" GoldSpawnPointList=""/></object>
  <object name="Level">
    <LevelController _cameraMover=".." _summerlandStartBlock="../Start" SpawnController="../Spawner" _clouds="">
      <_data><World World="Summerland"><Data _phaseBorders="40"/></World></_data>
    </LevelController>
  </object>
</object>)");
    Make("test/view_trigger", R"(<object name="Wide" position="10 0 0">
  <BoxCollider2D isTrigger="true" size="4 10"/>
  <ForVisibleTrigger/>
</object>)");
    GameObject& hero = GameObject::Create("Hero");
    hero.SetLayer(Layer::Hero);
    auto& body = hero.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    hero.AddComponent<BoxCollider2D>();
    GameObject& orc = GameObject::Create("Orc");
    orc.SetLayer(Layer::Monster);
    orc.AddComponent<Rigidbody2D>().SetGravityScale(0);
    orc.AddComponent<BoxCollider2D>();
    orc.GetTransform().SetPosition({10, 0, 0});
    LevelController& level = LevelController::Instance();
    Frames(1);
    EXPECT_FLOAT_EQ(level.DistDelta(), 4) << "an orc in the stretch changes nothing";
    const float seen[] = {4, 6, 6, 4};
    const float at[] = {0, 10, 11, 20};
    for (int i = 0; i < 4; ++i) {
      body.SetPosition({at[i], 0});
      Frames(2);
      EXPECT_FLOAT_EQ(level.DistDelta(), seen[i]) << "hero at " << at[i];
    }
  });
}

}  // namespace
}  // namespace korvath
