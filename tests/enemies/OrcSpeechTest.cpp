#include <gtest/gtest.h>

#include <string>

#include "core/StoreFixture.h"
#include "core/texts/TextMeshLocalizator.h"
#include "enemies/SleepingIntroOrk.h"
#include "level/princess/DialogScript.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {
namespace {

// The sleeping intro orc speaks by the fighting orcs' rules, asleep as it is. Each case is a launch of its own, so
// the crowd's cool-downs start at rest; the level controller stands at the origin.
class OrcSpeechTest : public StoreFixture {
 protected:
  static SleepingIntroOrk& Orc(float x) {
    ContentErrors faults;
    GameObject* made = Templates::Find("enemies/sleeping_orc", faults);
    EXPECT_TRUE(faults.All().empty());
    SleepingIntroOrk& orc = *Instantiate(*made, glm::vec3(x, 0, 0)).GetComponent<SleepingIntroOrk>();
    GameObject& level = GameObject::Create("LevelController");
    orc.LcTransform = &level.GetTransform();
    FrameLoop::RunFrame(1.0 / 60);
    return orc;
  }
  static std::string Said(const SleepingIntroOrk& orc) {
    if (!orc.NewDialog) return "";
    const TextMeshLocalizator* text = orc.NewDialog->TextLocalizator();
    return text ? text->LocalizationKey() : "?";
  }
};

TEST_F(OrcSpeechTest, ATauntComesOnlyJustAheadOfTheLevelAndThenCoolsDown) {
  Launch([] {
    SleepingIntroOrk& far = Orc(5.5f);
    far.MonsterTaunt();
    EXPECT_EQ(Said(far), "");
    SleepingIntroOrk& near = Orc(3);
    near.MonsterTaunt();  // still asleep: it talks in its sleep
    const std::string first = Said(near);
    EXPECT_TRUE(first == "YOU SHALL NOT PASS" || first == "Come on!" || first == "Stay away!" ||
                first == "I WILL SMASH YOU")
        << first;
    DialogScript* bubble = near.NewDialog.Get();
    near.MonsterTaunt();  // its own cool-down
    EXPECT_EQ(near.NewDialog.Get(), bubble);
    near.GetTransform().SetPosition({4, 0, 0});
    FrameLoop::RunFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(bubble->GetTransform().Position().x, near.Mouth->GetTransform().Position().x);
  });
}

TEST_F(OrcSpeechTest, AMockeryReachesBehindTheLevelAndADeadOrcStaysQuiet) {
  Launch([] {
    SleepingIntroOrk& dead = Orc(-1);
    dead.IsDead = true;
    dead.Mockery();
    EXPECT_EQ(Said(dead), "");
    SleepingIntroOrk& behind = Orc(-7);
    behind.Mockery();
    EXPECT_EQ(Said(behind), "");
    // The dead one asked the crowd first, which keeps every orc quiet for ten seconds after.
    SleepingIntroOrk& other = Orc(-1.5f);
    other.Mockery();
    EXPECT_EQ(Said(other), "");
  });
  Launch([] {
    SleepingIntroOrk& orc = Orc(-1.5f);
    orc.Mockery();
    EXPECT_NE(Said(orc), "");
    EXPECT_FLOAT_EQ(orc.NewDialog->GetTransform().LocalScale().x, 1);
  });
}

TEST_F(OrcSpeechTest, AKillersMockeryNeedsNoLevelAndSpeaksUpOverTheLastBubble) {
  Launch([] {
    SleepingIntroOrk& orc = Orc(40);
    orc.LcTransform = nullptr;
    orc.KillerMockery();
    ASSERT_NE(Said(orc), "");
    const Ref<DialogScript> first = orc.NewDialog;
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 1.3f);
    orc.KillerMockery();  // never refused: the new bubble replaces the old one
    FrameLoop::RunFrame(1.0 / 60);
    EXPECT_TRUE(orc.NewDialog);
    EXPECT_FALSE(first);
  });
}

}  // namespace
}  // namespace korvath
