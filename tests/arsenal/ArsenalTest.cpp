// The arsenal in a small round: the authored default hero on flat ground, with the real weapon, projectile and
// spell templates. Each case is one launch in a child process on a fresh store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "SmallRound.h"
#include "arsenal/projectiles/AxeProjectile.h"
#include "arsenal/projectiles/BombProjectile.h"
#include "arsenal/projectiles/Shuriken.h"
#include "arsenal/projectiles/StakeProjectile.h"
#include "arsenal/projectiles/ThrowingKnifeShellScript.h"
#include "arsenal/projectiles/ThrowingSpearProjectile.h"
#include "arsenal/spells/Scroll.h"
#include "arsenal/spells/ScrollItem.h"
#include "arsenal/spells/SpellsData.h"
#include "arsenal/spells/familiars/ArmageddonSphereSpell.h"
#include "arsenal/spells/familiars/FamiliarSpell.h"
#include "arsenal/spells/familiars/FlyingFollower.h"
#include "arsenal/spells/summons/DragonStorm.h"
#include "arsenal/spells/summons/GreatHammerSpell.h"
#include "arsenal/spells/summons/OrbOfVoidSpell.h"
#include "arsenal/spells/summons/SoulEaterSpell.h"
#include "arsenal/weapons/Axe.h"
#include "arsenal/weapons/Bomb.h"
#include "arsenal/weapons/CannonWeapon.h"
#include "arsenal/weapons/Hammer.h"
#include "arsenal/weapons/HammerWave.h"
#include "arsenal/weapons/Rockets.h"
#include "arsenal/weapons/ScytheSlash.h"
#include "arsenal/weapons/ScytheWeapon.h"
#include "arsenal/weapons/StakeGunWeapon.h"
#include "arsenal/weapons/WeaponsController.h"
#include "core/EnumText.h"
#include "core/Layers.h"
#include "core/data/GameDataTower.h"
#include "core/settings/GameSettings.h"
#include "desktop/RecordingStandIn.h"
#include "enemies/Monster.h"
#include "enemies/explosions/Explosion.h"
#include "level/DayNightSpritesController.h"
#include "level/tower/HeroTower.h"
#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/CommonCharactersParameters.h"
#include "round/GameController.h"

namespace korvath {
namespace {

class ArsenalTest : public SmallRound {
 protected:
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

// A hammer's wave or a scythe's slash strikes for the weapon held; one still about when its hero is replaced
// strikes nobody.
TEST_F(ArsenalTest, AWaveOrSlashOutlivingItsHeroHurtsNobody) {
  Launch([this] {
    CharacterController& hero = Boot();
    const float x = hero.GetTransform().Position().x;
    auto held = [&hero](WeaponType type) {
      hero.Weapons()->TakeWeapon(type);
      hero.Weapons()->ImproveWeapon(type);
      return hero.GetActiveWeapon();
    };
    auto wave = [](Hammer& hammer, const Monster& orc) {
      HammerWave& made = Made<HammerWave>("arsenal/hammer_wave");
      made.GetTransform().SetPosition(orc.GetTransform().Position() + glm::vec3(-1.5f, 0, 0));
      made.Hammer = &hammer;
    };
    auto slash = [](ScytheWeapon& scythe, const Monster& orc) {
      ScytheSlash& made = Made<ScytheSlash>("arsenal/scythe_slash");
      made.GetTransform().SetPosition(orc.GetTransform().Position() + glm::vec3(0, 0.5f, 0));
      made.Initialize(scythe, 1);
    };
    Frames(1);
    auto* hammer = dynamic_cast<Hammer*>(held(WeaponType::Hammer));
    ASSERT_NE(hammer, nullptr);
    Monster& struck = MouthlessOrc(x + 10);
    wave(*hammer, struck);
    Seconds(0.5);
    EXPECT_LT(struck.HitPoints, 100) << "the wave strikes for the held hammer";
    auto* scythe = dynamic_cast<ScytheWeapon*>(held(WeaponType::Scythe));
    ASSERT_NE(scythe, nullptr);
    Monster& cut = MouthlessOrc(x + 20);
    slash(*scythe, cut);
    Seconds(0.2);
    EXPECT_LT(cut.HitPoints, 100) << "the slash cuts for the held scythe";

    // Made while the hero stands; the orcs step in once he is gone.
    HammerWave& lateWave = Made<HammerWave>("arsenal/hammer_wave");
    lateWave.GetTransform().SetPosition({x + 28.5f, -3, 0});
    lateWave.Hammer = hammer;
    ScytheSlash& lateSlash = Made<ScytheSlash>("arsenal/scythe_slash");
    lateSlash.GetTransform().SetPosition({x + 40, -2.5f, 0});
    lateSlash.Initialize(*scythe, 1);
    Destroy(hero.GetGameObject());
    Frames(1);
    Monster& first = MouthlessOrc(x + 30);
    Monster& second = MouthlessOrc(x + 40);
    Seconds(0.6);
    EXPECT_EQ(first.HitPoints, 100);
    EXPECT_EQ(second.HitPoints, 100);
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

// A death in the middle of a held cast breaks the cast: else the revived hero hangs where he comes back.
TEST_F(ArsenalTest, ADeathBreaksAHeldCastAndTheRevivedHeroMovesAgain) {
  Launch([this] {
    CharacterController& hero = Boot();
    hero.PickUpScroll(Spell(SpellType::MagicSword));
    Seconds(1);
    hero.OnTouchStarted({});
    Seconds(0.5);
    const glm::vec2 held = hero.Rigidbody->Velocity();
    ASSERT_LT(std::abs(held.x) + std::abs(held.y), 0.01f) << "held past the hold time, the cast stops him";
    hero.DeathAhead();
    hero.OnTouchFinished();  // the finger leaves the screen while he is dead
    Seconds(2);
    hero.Revive();
    Seconds(2);
    ASSERT_TRUE(hero.GetGameObject().ActiveSelf());
    float low = hero.Rigidbody->Position().y, high = low;
    for (int frame = 0; frame < 90; ++frame) {
      Frames(1);
      low = std::min(low, hero.Rigidbody->Position().y);
      high = std::max(high, hero.Rigidbody->Position().y);
    }
    EXPECT_GT(high - low, 0.5f) << "he hops on";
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

// Every spell that summons is obtained and kills with what it summons: a cast one at once, one that acts by itself
// after the hero's dashes; the kill is counted by the spell.
TEST_F(ArsenalTest, EachSummoningSpellKillsAnOrcWithWhatItSummons) {
  struct Case {
    SpellType type;
    std::vector<float> orcs;  // ahead of the hero (behind when negative)
    double seconds;
  };
  const std::vector<Case> cases{
      {SpellType::DragonStorm, {6}, 2},
      {SpellType::GreatHammer, {4}, 2},
      {SpellType::SoulEater, {5}, 6},
      {SpellType::OrbOfVoid, {-1.2f}, 4},
      {SpellType::SharpStar, {1.5f}, 4},
      {SpellType::FireFly, {1.5f}, 4},
      {SpellType::StormButterfly, {-1.1f}, 5},
      {SpellType::FireCrystal, {1.5f}, 4},
      {SpellType::ArmageddonSphere, {1.5f, 4, 6.5f, 9}, 10},
  };
  for (const Case& spell : cases) {
    Launch([&] {
      SCOPED_TRACE(std::string(EnumText(spell.type)));
      CharacterController& hero = Boot();
      ASSERT_TRUE(Physics2D::LoadSettings(Content::Path("layers.xml")));  // the creatures' bodies pass the hero
      hero.Rigidbody->SetBodyType(RigidbodyType2D::Kinematic);  // he waits where he is, out of the orcs' reach
      const float x = hero.GetTransform().Position().x;
      std::vector<Monster*> orcs;
      for (float ahead : spell.orcs) {
        orcs.push_back(&Made<Monster>("enemies/plain"));
        orcs.back()->GetTransform().SetPosition({x + ahead, -3, 0});
      }
      hero.PickUpScroll(Spell(spell.type));
      Frames(2);
      Scroll* made = SpellsData::GetElementBySpellType(spell.type)->Value().IsPassive()
                         ? hero.PassiveSpells().front().Get()
                         : hero.ActiveScroll();
      ASSERT_NE(made, nullptr);
      if (!made->IsPassive()) hero.UseScroll();
      for (double passed = 0; passed < spell.seconds; passed += 0.5) {
        CharacterController::Dashed.Invoke(hero);
        Seconds(0.5);
      }
      EXPECT_GE(made->KillCounter, 1);
      EXPECT_TRUE(std::ranges::any_of(orcs, [](Monster* orc) { return orc->IsDead; }));
      EXPECT_EQ(Errors(), std::vector<std::string>{});
    });
  }
}

// A restart with any summoning spell under way: its creatures and shots, left without hero and spell, hurt
// nobody, log nothing and go.
TEST_F(ArsenalTest, WhatASpellSummonedGoesWithItsHeroAndHurtsNobody) {
  for (SpellType type : {SpellType::DragonStorm, SpellType::GreatHammer, SpellType::SoulEater, SpellType::OrbOfVoid,
                         SpellType::SharpStar, SpellType::FireFly, SpellType::StormButterfly, SpellType::FireCrystal,
                         SpellType::ArmageddonSphere}) {
    Launch([&] {
      SCOPED_TRACE(std::string(EnumText(type)));
      CharacterController& hero = Boot();
      ASSERT_TRUE(Physics2D::LoadSettings(Content::Path("layers.xml")));
      hero.Rigidbody->SetBodyType(RigidbodyType2D::Kinematic);
      const float x = hero.GetTransform().Position().x;
      hero.PickUpScroll(Spell(type));
      Frames(2);
      hero.UseScroll();
      for (int dash = 0; dash < 4; ++dash) {
        CharacterController::Dashed.Invoke(hero);
        Seconds(0.5);
      }
      Destroy(hero.GetGameObject());
      Frames(1);
      std::vector<Monster*> orcs;  // in the way of whatever is left
      for (float ahead : {-1.2f, 1.5f, 4.0f, 6.5f}) orcs.push_back(&MouthlessOrc(x + ahead));
      Seconds(7);
      for (Monster* orc : orcs) EXPECT_EQ(orc->HitPoints, 100);
      EXPECT_EQ(Alive<Scroll>(), 0u);
      EXPECT_EQ(Alive<MagicDragon>() + Alive<GreatHammer>() + Alive<SoulEater>() + Alive<OrbOfVoidCenter>() +
                    Alive<Spark>() + Alive<FlyingFollower>() + Alive<FollowerProjectile>() + Alive<ASMeteor>() +
                    Alive<MeteorExplosion>(),
                0u);
      EXPECT_EQ(Errors(), std::vector<std::string>{});
    });
  }
}

// Choosing the orb of void again in the tower (the hero's spells are taken and the chosen one given) leaves one
// orb: the orb goes with its spell.
TEST_F(ArsenalTest, ChoosingTheOrbAgainLeavesOneOrb) {
  Launch([this] {
    CharacterController& hero = Boot();
    for (int choice = 0; choice < 3; ++choice) {
      hero.RemoveScroll();
      hero.PickUpScroll(Spell(SpellType::OrbOfVoid));
      Frames(2);
    }
    ASSERT_EQ(Alive<OrbOfVoidCenter>(), 1u);
    EXPECT_EQ(GameObject::FindObjectOfType<OrbOfVoidCenter>()->Spell(), hero.PassiveSpells().front().Get());
  });
}

// The soul eater's beast grows with its first four kills, a quarter each, and bites twice as hard after them.
TEST_F(ArsenalTest, TheSoulEaterGrowsWithItsKillsUpToItsLimit) {
  Launch([this] {
    CharacterController& hero = Boot();
    hero.PickUpScroll(Spell(SpellType::SoulEater));
    Frames(2);
    SoulEater& beast = *GameObject::FindObjectOfType<SoulEater>();
    const float bite = hero.PassiveSpells().front()->Damage();
    const float scale = beast.GetTransform().LocalScale().x;
    for (auto [kill, multiplier, grown] :
         {std::tuple{1, 0.25f, 1.25f}, std::tuple{2, 0.5f, 1.5625f}, std::tuple{3, 0.75f, 1.953125f},
          std::tuple{4, 1.0f, 2.44140625f}, std::tuple{5, 1.0f, 2.44140625f}}) {
      SCOPED_TRACE(kill);
      Monster& orc = MouthlessOrc(hero.GetTransform().Position().x + 20);
      orc.HitPoints = 1;
      beast.Attack(orc);
      EXPECT_TRUE(orc.IsDead);
      EXPECT_FLOAT_EQ(beast.DamageMultiplier(), multiplier);
      EXPECT_FLOAT_EQ(beast.GetTransform().LocalScale().x, scale * grown);
    }
    Monster& tough = MouthlessOrc(hero.GetTransform().Position().x + 20);
    beast.Attack(tough);
    EXPECT_FLOAT_EQ(tough.HitPoints, 100 - 2 * bite);
    EXPECT_EQ(hero.PassiveSpells().front()->KillCounter, 5);
  });
}

// The storm's kills never slow the game; the great hammer's third kill after its cast does.
TEST_F(ArsenalTest, OnlyTheGreatHammersThirdKillSlowsTime) {
  for (auto [type, slowed] : {std::pair{SpellType::DragonStorm, false}, std::pair{SpellType::GreatHammer, true}}) {
    Launch([&] {
      SCOPED_TRACE(std::string(EnumText(type)));
      CharacterController& hero = Boot();
      hero.PickUpScroll(Spell(type));
      Scroll& spell = *hero.ActiveScroll();
      for (int kill = 0; kill < 3; ++kill) spell.Kill();
      Frames(8);
      EXPECT_FLOAT_EQ(Time::TimeScale(), slowed ? 0.2f : 1);
      EXPECT_EQ(spell.KillCounter, 3);
    });
  }
}

// Familiars fly in a chain: the first after the hero, the next after the one before it.
TEST_F(ArsenalTest, ASecondFamiliarFollowsTheFirst) {
  Launch([this] {
    CharacterController& hero = Boot();
    hero.PickUpScroll(Spell(SpellType::SharpStar));
    hero.PickUpScroll(Spell(SpellType::FireFly));
    Frames(2);
    ASSERT_EQ(hero.FlyingFollowers.size(), 2u);
    FlyingFollower& first = *hero.FlyingFollowers[0];
    FlyingFollower& second = *hero.FlyingFollowers[1];
    EXPECT_EQ(first.Followed(), hero.CachedTransform());
    EXPECT_EQ(second.Followed(), &first.GetTransform());
    Seconds(2);
    EXPECT_LT(second.GetTransform().Position().x, first.GetTransform().Position().x);
    EXPECT_LT(first.GetTransform().Position().x, hero.GetTransform().Position().x);
  });
}

// The cave's light must not colour the hero: there his day-and-night tinter is off and the cave's tint is on him,
// his trail included; back on the meadow the day colours him again.
TEST_F(ArsenalTest, TheCaveTintsTheHeroAndTheMeadowGivesHimBackToTheDay) {
  Launch([this] {
    CharacterController& hero = Boot();
    auto* dayNight = hero.GetComponent<DayNightSpritesController>();
    ASSERT_NE(dayNight, nullptr);
    TrailRenderer* trail = hero.GetGameObject().GetComponentInChildren<TrailRenderer>(true);
    ASSERT_NE(trail, nullptr);
    hero.AdjustColor(WorldName::Volcano);
    EXPECT_FALSE(dayNight->Enabled());
    const Color cave = CommonCharactersParameters::GetWorldColorParameters(WorldName::Volcano)->CharacterColor();
    EXPECT_EQ(trail->ColorGradient().Evaluate(0.5f).r, cave.r);
    EXPECT_EQ(trail->ColorGradient().Evaluate(0.5f).b, cave.b);
    EXPECT_EQ(trail->ColorGradient().AlphaKeys().front().alpha, 0.55f) << "it still fades as authored";
    hero.AdjustColor(WorldName::Summerland);
    EXPECT_TRUE(dayNight->Enabled());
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
