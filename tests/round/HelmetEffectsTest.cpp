/*
 * Checks three helmet effects by calling their event handlers directly, without real kills, combos
 * or dashes. Hero instantiates an authored hero and runs a frame before a case takes references to
 * its parts, and Orc supplies a victim. The cases feed the effects chosen arguments and read back
 * what would be seen: a badge sprite, a particle rate or a playing burst. For the soldier and the
 * confetti the outcome also depends on whose kill or dash is reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/StoreFixture.h"
#include "enemies/Monster.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/effects/ConfettiEffect.h"
#include "round/effects/IronSteamEffect.h"
#include "round/effects/SoldierEffect.h"

namespace korvath {
namespace {

// Each case is a launch of its own, with the authored hero of one helmet standing in an empty scene.
class HelmetEffectsTest : public StoreFixture {
 protected:
  // Takes the helmet's id without the "hero/" prefix of its template. The template must exist,
  // since the result of Find is dereferenced at once. Physics settings are reset before the hero
  // is made, and one frame runs before he is handed out.
  static CharacterController& Hero(const char* helmet) {
    Physics2D::ResetSettings();
    ContentErrors faults;
    GameObject* original = Templates::Find(std::string("hero/") + helmet, faults);
    EXPECT_TRUE(faults.All().empty());
    CharacterController& hero = *Instantiate(*original, glm::vec3(0, 0, 0)).GetComponent<CharacterController>();
    FrameLoop::RunFrame(1.0 / 60);
    return hero;
  }
  static Monster& Orc() {
    ContentErrors faults;
    return *Instantiate(*Templates::Find("enemies/plain", faults), glm::vec3(10, 0, 0)).GetComponent<Monster>();
  }
};

// The soldier's authored ranks come at 5, 15 and 40 kills of his own.
TEST_F(HelmetEffectsTest, TheSoldiersOwnKillsPromoteHimRankByRank) {
  Launch([] {
    CharacterController& hero = Hero("soldier_armor");
    SoldierEffect& soldier = *hero.GetComponent<SoldierEffect>();
    SpriteRenderer& badge =
        *hero.GetTransform().Find("Look/Helmet/Badge")->GetGameObject().GetComponent<SpriteRenderer>();
    Monster& orc = Orc();
    GameObject& other = GameObject::Create("Windmill");
    const Sprite* plain = badge.GetSprite();
    // Ten kills would pass the first threshold of 5 if the killer were ignored.
    for (int kill = 0; kill < 10; ++kill) soldier.MonsterOnDied(orc, &other, DeathType::Windmill);
    EXPECT_EQ(soldier.CurrentRank(), 0);  // kills that are not his own count for nothing
    EXPECT_EQ(badge.GetSprite(), plain);
    struct Step {
      int kills, rank;
    };
    // Kills add up over the steps: totals of 4, 5, 14, 15, 40 and 70 give ranks 0, 1, 1, 2, 3 and
    // 3. The threshold kill itself promotes, and 30 more after the last one change nothing.
    for (const Step& step : {Step{4, 0}, Step{1, 1}, Step{9, 1}, Step{1, 2}, Step{25, 3}, Step{30, 3}}) {
      for (int kill = 0; kill < step.kills; ++kill) soldier.MonsterOnDied(orc, &hero.GetGameObject(), DeathType::Sword);
      EXPECT_EQ(soldier.CurrentRank(), step.rank);
    }
    EXPECT_NE(badge.GetSprite(), plain);
    EXPECT_TRUE(hero.GetTransform().Find("Glory")->GetGameObject().ActiveSelf());
  });
}

// The iron stove's steam: 3 particles a second at rest, 12 at most.
TEST_F(HelmetEffectsTest, TheStovesSteamJumpsWithTheComboAndSinksBack) {
  Launch([] {
    CharacterController& hero = Hero("iron_armor");
    GameObject& steam = hero.GetTransform().Find("Steam")->GetGameObject();
    IronSteamEffect& effect = *steam.GetComponent<IronSteamEffect>();
    ParticleSystem& particles = *steam.GetComponent<ParticleSystem>();
    // The rate is the resting 3 plus the combo: 4, 5, 6. A new combo replaces the last one's
    // share; if they added up, the second would give 6 instead of 5. No frame runs in between, so
    // nothing sinks yet.
    for (int combo : {1, 2, 3}) {
      effect.ComboPointsOnChanged(combo);
      EXPECT_FLOAT_EQ(particles.Rate(), static_cast<float>(combo + 3));
    }
    // 20 + 3 would be 23, so this reading shows the cap.
    effect.ComboPointsOnChanged(20);
    EXPECT_FLOAT_EQ(particles.Rate(), 12);
    // A minute of frames, in which the rate falls from 12 and stops at 3 instead of running on to
    // 0.
    for (int frame = 0; frame < 60 * 60; ++frame) FrameLoop::RunFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(particles.Rate(), 3);
  });
}

TEST_F(HelmetEffectsTest, ConfettiBurstsAtItsOwnHerosDashOnly) {
  Launch([] {
    CharacterController& hero = Hero("clown_armor");
    ConfettiEffect& confetti = *hero.GetComponent<ConfettiEffect>();
    ParticleSystem& burst = *hero.GetTransform().Find("Confetti")->GetGameObject().GetComponent<ParticleSystem>();
    ContentErrors faults;
    CharacterController& stranger =
        *Instantiate(*Templates::Find("hero/default", faults), glm::vec3(20, 0, 0)).GetComponent<CharacterController>();
    // The stranger's dash goes first, because a burst already playing would hide a wrong start.
    confetti.CharacterControllerOnDashed(stranger);
    EXPECT_FALSE(burst.IsPlaying());
    confetti.CharacterControllerOnDashed(hero);
    EXPECT_TRUE(burst.IsPlaying());
  });
}

}  // namespace
}  // namespace korvath
