// The arsenal in a small round: the authored default hero on flat ground, with the real weapon, projectile and
// spell templates. Each case is one launch in a child process on a fresh store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arsenal/projectiles/AxeProjectile.h"
#include "arsenal/projectiles/BombProjectile.h"
#include "arsenal/projectiles/Shuriken.h"
#include "arsenal/projectiles/StakeProjectile.h"
#include "arsenal/projectiles/ThrowingKnifeShellScript.h"
#include "arsenal/projectiles/ThrowingSpearProjectile.h"
#include "arsenal/spells/Scroll.h"
#include "arsenal/spells/ScrollItem.h"
#include "arsenal/spells/SpellsData.h"
#include "arsenal/weapons/Axe.h"
#include "arsenal/weapons/Bomb.h"
#include "arsenal/weapons/CannonWeapon.h"
#include "arsenal/weapons/Rockets.h"
#include "arsenal/weapons/StakeGunWeapon.h"
#include "level/tower/HeroTower.h"
#include "core/Layers.h"
#include "core/StoreFixture.h"
#include "core/data/GameDataTower.h"
#include "core/settings/GameSettings.h"
#include "desktop/RecordingStandIn.h"
#include "enemies/Monster.h"
#include "enemies/explosions/Explosion.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {
namespace {

class ArsenalTest : public StoreFixture {
 protected:
  static CharacterController& Boot() {
    Physics2D::ResetSettings();
    RecordingStandIn::Install();
    GameSettings::SetGameSessionsAmount(5);
    ContentErrors faults;
    Templates::Define("test/exclam", R"(<object name="Exclam"><ExclamScript/></object>)", faults);
    GameObject* round = Templates::Define("test/round", R"(<object name="GameController">
  <GameController PhaseBorders="40, 90" PointsToChest="50" PointsToScroll="100" PointsToThirdPlanObj="30"
                  PointsToThirdPlanObjVolcano="60" Exclam="test/exclam" _piggyBankEarnedGoldMultiplier="1.5"
                  _piggyBankId="piggy_bank"/>
</object>)",
                                          faults);
    EXPECT_TRUE(faults.All().empty());
    GameObject& ground = GameObject::Create("Ground");
    ground.SetLayer(Layer::Ground);
    ground.AddComponent<EdgeCollider2D>().SetPoints({{-50, -3}, {200, -3}});
    Instantiate(*round);
    Frames(2);
    EXPECT_NE(GameController::PlayerCharacter(), nullptr);
    GameController::isGameStarted = true;
    return *GameController::PlayerCharacter();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) FrameLoop::RunFrame(1.0 / 60);
  }
  static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  template <class T>
  static T& Made(const char* name) {
    ContentErrors faults;
    GameObject* original = Templates::Find(name, faults);
    EXPECT_NE(original, nullptr) << name;
    return *Instantiate(*original).GetComponent<T>();
  }
  /// A plain orc standing still at `x` on the ground, without the mouth its template gives it.
  static Monster& MouthlessOrc(float x) {
    Monster& orc = Made<Monster>("enemies/plain");
    orc.GetTransform().SetPosition({x, -3, 0});
    orc.Mouth = nullptr;
    orc.HitPoints = 100;  // it takes hits and stays, so what sticks in it can be seen
    return orc;
  }
  /// The collected errors but those of the camera, which this small scene does not have (a blade shakes it).
  std::vector<std::string> Errors() const {
    std::vector<std::string> left;
    for (const std::string& line : errors)
      if (line.find("GameplayCamera") == std::string::npos) left.push_back(line);
    return left;
  }
  template <class T>
  static size_t Alive() {
    return GameObject::FindObjectsOfType<T>().size();
  }
  const SpellsData::DictionaryElement& Spell(SpellType type) {
    const SpellsData::DictionaryElement* entry = SpellsData::GetElementBySpellType(type);
    EXPECT_NE(entry, nullptr);
    return *entry;
  }
};

// Knives and shurikens stick in a monster's mouth; a monster authored without one takes them itself.
TEST_F(ArsenalTest, ThrownBladesStickInAMonsterWithoutAMouth) {
  Launch([this] {
    CharacterController& hero = Boot();
    for (const char* blade : {"arsenal/knife", "arsenal/shuriken"}) {
      SCOPED_TRACE(blade);
      Monster& orc = MouthlessOrc(hero.GetTransform().Position().x + 6);
      GameObject& thrown = Made<Transform>(blade).GetGameObject();
      thrown.GetTransform().SetPosition(orc.GetTransform().Position() + glm::vec3(-5, 0.6f, 0));
      if (auto* shuriken = thrown.GetComponent<Shuriken>()) {
        shuriken->SetSource(&hero.GetGameObject());
        shuriken->Shot({90, 0});
      }
      Seconds(0.6);
      EXPECT_LT(orc.HitPoints, 100) << "the blade hurt it";
      EXPECT_EQ(thrown.GetTransform().Parent(), &orc.GetTransform()) << "and rides in the monster itself";
      Destroy(orc.GetGameObject());
      Frames(1);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

// An axe in the air when its hero is replaced comes back to nobody: it hurts nothing and goes.
TEST_F(ArsenalTest, AnAxeOutlivingItsHeroHurtsNobodyAndGoes) {
  Launch([this] {
    CharacterController& hero = Boot();
    Axe& axe = Made<Axe>("arsenal/axe");
    axe.Initialize(hero);
    Frames(1);  // the weapon's start puts it at its initial level
    axe.Level().SetValue(1);
    Monster& orc = MouthlessOrc(hero.GetTransform().Position().x + 5);
    axe.Use();
    EXPECT_EQ(axe.CurProjectiles(), 1);
    axe.Use();
    EXPECT_EQ(axe.CurProjectiles(), 1) << "level 1 allows one axe in the air";
    Frames(2);
    ASSERT_EQ(Alive<AxeProjectile>(), 1u);
    Destroy(hero.GetGameObject());
    Destroy(axe.GetGameObject());
    Seconds(1);
    EXPECT_EQ(Alive<AxeProjectile>(), 0u);
    EXPECT_EQ(orc.HitPoints, 100);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

// A bomb, cannonball or rocket in the air when its hero is replaced hides and goes without a blast.
TEST_F(ArsenalTest, ABlastOfAHeroWhoIsGoneNeverComes) {
  Launch([this] {
    CharacterController& hero = Boot();
    std::vector<Weapon*> weapons{&Made<Bomb>("arsenal/bomb"), &Made<CannonWeapon>("arsenal/cannon"),
                                 &Made<Rockets>("arsenal/rockets")};
    for (Weapon* weapon : weapons) weapon->Initialize(hero);
    Frames(1);
    for (Weapon* weapon : weapons) {
      weapon->Level().SetValue(1);
      weapon->Use();
    }
    Frames(2);
    ASSERT_FALSE(GameObject::FindObjectsOfType<BombProjectile>().empty());
    Destroy(hero.GetGameObject());
    for (Weapon* weapon : weapons) Destroy(weapon->GetGameObject());
    size_t blasts = 0;
    for (int frame = 0; frame < 240; ++frame) {
      Frames(1);
      blasts += Alive<Explosion>();
    }
    EXPECT_EQ(blasts, 0u);
    EXPECT_TRUE(GameObject::FindObjectsOfType<BombProjectile>(true).empty()) << "the bomb goes after its lifetime";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

// A spear whose weapon is gone (a new hero, a restart) wounds nobody and goes at the first monster.
TEST_F(ArsenalTest, ASpearWithoutItsWeaponHurtsNobody) {
  Launch([this] {
    CharacterController& hero = Boot();
    Monster& orc = MouthlessOrc(hero.GetTransform().Position().x + 4);
    ThrowingSpearProjectile& spear = Made<ThrowingSpearProjectile>("arsenal/spear_close");
    spear.GetTransform().SetPosition(orc.GetTransform().Position() + glm::vec3(-2, 0.6f, 0));
    Seconds(0.5);
    EXPECT_EQ(orc.HitPoints, 100);
    EXPECT_EQ(Alive<ThrowingSpearProjectile>(), 0u);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

// The stake gun looses three stakes 0.15 s apart; the hero's next dash cuts the rest of the volley short.
TEST_F(ArsenalTest, ADashCutsTheStakeVolleyShort) {
  Launch([this] {
    CharacterController& hero = Boot();
    StakeGunWeapon& gun = Made<StakeGunWeapon>("arsenal/stake_gun");
    gun.Initialize(hero);
    Frames(1);
    gun.Level().SetValue(1);
    const auto made = [] { return GameObject::FindObjectsOfType<StakeProjectile>(true).size(); };
    gun.Use();
    Seconds(0.4);
    EXPECT_EQ(made(), 3u);
    Seconds(2);  // those are gone
    gun.Use();
    Seconds(0.1);
    CharacterController::Dashed.Invoke(hero);
    Seconds(0.4);
    EXPECT_EQ(made(), 1u);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

// A cast spends its energy; a score point gives one back and makes the spell ready again once it suffices.
TEST_F(ArsenalTest, ACastSpendsEnergyThatScorePointsBringBack) {
  Launch([this] {
    CharacterController& hero = Boot();
    hero.PickUpScroll(Spell(SpellType::MagicSword));  // 4 a cast, 8 at most
    Scroll* sword = hero.ActiveScroll();
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->Energy, 8);
    hero.UseScroll();
    hero.UseScroll();
    EXPECT_EQ(sword->Energy, 0);
    EXPECT_FALSE(sword->IsReady);
    hero.UseScroll();
    EXPECT_EQ(sword->Energy, 0) << "a spell that is not ready does not fire";
    for (int point = 0; point < 3; ++point) hero.UpdateScrollCooldown();
    EXPECT_FALSE(sword->IsReady);
    hero.UpdateScrollCooldown();
    EXPECT_TRUE(sword->IsReady);
    for (int point = 0; point < 10; ++point) hero.UpdateScrollCooldown();
    EXPECT_EQ(sword->Energy, 8) << "never above the capacity";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

// The first two kills after a cast only sound; the third slows the game to 0.2 from 0.1 s to 0.3 s after it.
TEST_F(ArsenalTest, TheThirdKillOfACastSlowsTimeForAMoment) {
  Launch([this] {
    CharacterController& hero = Boot();
    hero.PickUpScroll(Spell(SpellType::MagicSword));
    Scroll& sword = *hero.ActiveScroll();
    sword.Kill();
    sword.Kill();
    Seconds(0.15);
    EXPECT_EQ(Time::TimeScale(), 1);
    sword.Kill();
    Frames(8);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f);
    Seconds(1.2);  // 0.2 s of game time at a fifth of the pace
    EXPECT_EQ(Time::TimeScale(), 1);
  });
}

// Fired by the spell button, with no hold before, the great helm and the shield still show and strike.
TEST_F(ArsenalTest, TheSpellButtonShowsTheHelmAndTheShield) {
  Launch([this] {
    CharacterController& hero = Boot();
    for (auto [type, look] : {std::pair{SpellType::GreatHelm, "Helm"}, std::pair{SpellType::MagicShield, "Shield"}}) {
      SCOPED_TRACE(look);
      hero.PickUpScroll(Spell(type));
      Frames(2);
      Scroll& spell = *hero.ActiveScroll();
      hero.UseScroll();
      Frames(1);
      ASSERT_NE(spell.GetTransform().Find(look), nullptr);
      EXPECT_TRUE(spell.GetTransform().Find(look)->GetGameObject().ActiveSelf());
      EXPECT_TRUE(spell.GetTransform().Find("Collider")->GetGameObject().ActiveSelf());
      EXPECT_FALSE(spell.GetComponent<Animator>()->GetBool("Break"));
      EXPECT_LT(spell.Energy, spell.EnergyCapacity()) << "and spend their energy";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

// A scroll on the road whose spell cannot be found shows nothing and gives nothing.
TEST_F(ArsenalTest, AScrollWithoutASpellGivesNothing) {
  Launch([this] {
    CharacterController& hero = Boot();
    ScrollItem& scroll = Made<ScrollItem>("spells/scroll_item");  // draws from the acquired spells: none
    scroll.GetTransform().SetPosition(hero.GetTransform().Position());
    Seconds(0.5);
    EXPECT_EQ(scroll.Spell(), nullptr);
    EXPECT_EQ(hero.ActiveScroll(), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Unable to get random available spell!"});
  });
}

// A restart with a spell under way: the hero's spells go with him, and nothing they scheduled acts on them.
TEST_F(ArsenalTest, ASpellUnderWayGoesWithItsHero) {
  Launch([this] {
    CharacterController& hero = Boot();
    GameData::Tower::SetSpellAcquisitionState(SpellType::Carnage, true);
    hero.PickUpScroll(Spell(SpellType::Carnage));
    hero.UseScroll();
    Seconds(0.3);
    Destroy(hero.GetGameObject());
    Seconds(3);
    EXPECT_TRUE(GameObject::FindObjectsOfType<Scroll>(true).empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

// A stored tower level beyond the authored floor codes (a restore, a shortened list) still builds every floor,
// the last design repeated, with the roof on top and the camera's target on it.
TEST_F(ArsenalTest, ATowerLevelBeyondItsCodesRepeatsTheLastFloor) {
  Launch([] {
    GameData::Tower::CurrentLevel().SetValue(SecureInt32(4));
    ContentErrors faults;
    GameObject* tower = Templates::Define("test/tower", R"(<object name="Tower">
  <HeroTower _zeroLevelCameraPosition="./Top" Blocks="level/tower_peak, level/tower_floor" TowerCode="0, 1"/>
  <object name="Top"/>
</object>)",
                                          faults);
    ASSERT_TRUE(faults.All().empty());
    HeroTower& built = *Instantiate(*tower).GetComponent<HeroTower>();
    EXPECT_EQ(built.Tower.size(), 4u);
    ASSERT_NE(built.CameraTargetTransform(), nullptr);
    EXPECT_NEAR(built.CameraTargetTransform()->Position().y, 4 * 1.75f + 0.625f, 0.01f);
  });
}

}  // namespace
}  // namespace korvath
