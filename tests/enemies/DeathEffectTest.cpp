/*
 * Kills monsters in small scenes built from templates and checks which death effect each one gets,
 * the particles it bursts into and the state its body is left in. Boot builds the scene around a
 * hero whose Id names the helmet, Orc adds the victim, ReceiveDamage strikes it, and Count reads
 * the particle systems named in the XML below. The helmet and the blood setting are in place
 * before the orc appears, since its start can already emit particles. Counts add up over a launch,
 * so some cases compare them with an earlier reading.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "core/Layers.h"
#include "core/StoreFixture.h"
#include "core/data/GameDataSettings.h"
#include "desktop/RecordingStandIn.h"
#include "enemies/Monster.h"
#include "enemies/MonsterFaceScript.h"
#include "enemies/MonstersData.h"
#include "enemies/SpeechControllerScript.h"
#include "enemies/WitchDoctorComponent.h"
#include "enemies/animals/SheepScript.h"
#include "enemies/deaths/AshesDeathEffect.h"
#include "enemies/deaths/BloodbathDeathEffect.h"
#include "enemies/deaths/BlueGhostDeathEffect.h"
#include "enemies/deaths/BubbleDeathEffect.h"
#include "enemies/deaths/DefaultDeathEffect.h"
#include "enemies/deaths/GhostSkeletonDeathEffect.h"
#include "enemies/deaths/GiftDeathEffect.h"
#include "enemies/deaths/PixelDeathEffect.h"
#include "enemies/deaths/RabbitsDeathEffect.h"
#include "enemies/deaths/RainbowDeathEffect.h"
#include "enemies/deaths/SkeletonDeathEffect.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/Frames.h"
#include "round/GameController.h"

namespace korvath {
namespace {

// A particles manager whose bursts each land in a system of their own kind: blood (the default hit burst),
// white, blood cubes, dragon fire, bats, yellow cubes, white blocks and the two ghost cubes; every other kind
// shares "Rest".
constexpr const char* kParticles = R"(<object name="ParticlesManager">
  <ParticlesManager _particlesTransform="./E" _particles="./E/Blood" _unicorParticles="./E/Rest"
      _dragonKillParticles="./E/Dragon" _bloodCubesParticles="./E/Cubes" _yellowCubesParticles="./E/Yellow"
      _whiteCubesParticles="./E/Rest" _bombSmokeParticles="./E/Rest" _heartsParticles="./E/Rest"
      _princeParticles="./E/Rest" _batsParticles="./E/Bats" _steamParticles="./E/Rest" _explosionParticles="./E/Rest"
      _bombExplosionParticles="./E/Rest" _tntExplosionParticles="./E/Rest" _whiteBlocksParticles="./E/Blocks"
      _whiteParticles="./E/White" _coinParticles="./E/Rest" _ghostCubeParticles="./E/GhostCubes"
      _ghostBlueCubeParticles="./E/GhostBlueCubes" _iceSplinters="./E/Rest" _iceSplintersCubes="./E/Rest"
      _woodChips="./E/Rest" _grassParticles="./E/Rest"/>
  <object name="E">
    <object name="Blood"><ParticleSystem maxParticles="500" playOnAwake="false" lifetime="5 5"/></object>
    <object name="White"><ParticleSystem maxParticles="500" playOnAwake="false" lifetime="5 5"/></object>
    <object name="Cubes"><ParticleSystem maxParticles="500" playOnAwake="false" lifetime="5 5"/></object>
    <object name="Dragon"><ParticleSystem maxParticles="500" playOnAwake="false" lifetime="5 5"/></object>
    <object name="Bats"><ParticleSystem maxParticles="500" playOnAwake="false" lifetime="5 5"/></object>
    <object name="Yellow"><ParticleSystem maxParticles="500" playOnAwake="false" lifetime="5 5"/></object>
    <object name="Blocks"><ParticleSystem maxParticles="500" playOnAwake="false" lifetime="5 5"/></object>
    <object name="GhostCubes"><ParticleSystem maxParticles="500" playOnAwake="false" lifetime="5 5"/></object>
    <object name="GhostBlueCubes"><ParticleSystem maxParticles="500" playOnAwake="false" lifetime="5 5"/></object>
    <object name="Rest"><ParticleSystem maxParticles="500" playOnAwake="false" lifetime="5 5"/></object>
  </object>
</object>)";

// Each case is a launch of its own: the orcs' registries and the particles manager are class-wide. The hero wears
// the helmet of the case and stands far from the orc, on flat ground at y = -3.
class DeathEffectTest : public StoreFixture {
 protected:
  // Borrowed pointers into the scene that Boot made; use them inside the same Launch.
  struct Scene {
    GameObject* particles;
    CharacterController* hero;
  };

  // Must run before Orc or Count. The three templates report into one fault list, so a single
  // check covers them. The ground runs from x = -50 to 200, which puts both the hero at -40 and
  // the orc at 0 on it, 40 units apart.
  static Scene Boot(const std::string& helmet) {
    Physics2D::ResetSettings();
    RecordingStandIn::Install();
    ContentErrors faults;
    GameObject* manager = Templates::Define("test/particles", kParticles, faults);
    GameObject* heroTemplate = Templates::Find("hero/default", faults);
    GameObject* pool =
        Templates::Define("test/rabbits", R"(<object><RabbitPullScript Object="enemies/rabbit"/></object>)", faults);
    EXPECT_TRUE(faults.All().empty());
    GameObject& ground = GameObject::Create("Ground");
    ground.SetLayer(Layer::Ground);
    ground.AddComponent<EdgeCollider2D>().SetPoints({{-50, -3}, {200, -3}});
    GameObject& made = Instantiate(*manager);
    Instantiate(*pool);
    CharacterController& hero = *Instantiate(*heroTemplate, glm::vec3(-40, -3, 0)).GetComponent<CharacterController>();
    // The id stands for the helmet here, and a case may change it later in the round.
    hero.Id = helmet;
    GameController::SetPlayerCharacter(&hero);
    Frames(2);
    return {&made, &hero};
  }
  // Needs Boot first, for the ground and the hero. Each monster is put on the same spot, (0, -3),
  // and two frames pass, so that what its start emits is out before the caller counts or strikes.
  static Monster& Orc(const char* kind = "enemies/plain") {
    ContentErrors faults;
    GameObject* orc = Templates::Find(kind, faults);
    EXPECT_NE(orc, nullptr);
    Monster& monster = *Instantiate(*orc, glm::vec3(0, -3, 0)).GetComponent<Monster>();
    Frames(2);
    return monster;
  }
  // Gives the particles alive now in the system under "E", or -1 when there is no system of that
  // name, which keeps a wrong name from passing as an empty system. Particles live 5 s and a
  // system holds up to 500, so soon after a kill the count is the sum of the bursts so far: two of
  // 200 read as 400.
  static int Count(const Scene& scene, const char* system) {
    Transform* object = scene.particles->GetTransform().Find(std::string("E/") + system);
    return object ? object->GetGameObject().GetComponent<ParticleSystem>()->ParticleCount() : -1;
  }
};

}  // namespace

// Compares the exact dynamic type, so an effect derived from Effect does not match, as it would
// with dynamic_cast. A null effect, meaning that none was added, gives false.
template <class Effect>
bool Is(const DeathEffect* effect) {
  return effect && typeid(*effect) == typeid(Effect);
}

// The helmet picks the death: every listed id, one that is not listed, and the empty id.
TEST_F(DeathEffectTest, TheHeroesHelmetPicksTheDeathAndGoryDeathsGiveWayWhenBloodIsOff) {
  // The two predicates name the death expected with blood on and with blood off; vanishes tells
  // whether the death with blood on makes the body disappear.
  struct Case {
    const char* helmet;
    std::function<bool(const DeathEffect*)> bloody, bloodless;
    bool vanishes;
  };
  const auto gift = Is<GiftDeathEffect>, bath = Is<BloodbathDeathEffect>, plain = Is<DefaultDeathEffect>,
             rabbits = Is<RabbitsDeathEffect>, pixel = Is<PixelDeathEffect>, bubble = Is<BubbleDeathEffect>,
             ashes = Is<AshesDeathEffect>, rainbow = Is<RainbowDeathEffect>;
  // A row whose two predicates differ is a gory death that falls back to the plain one when blood
  // is off. Where they are the same, the setting must make no difference.
  const Case cases[] = {
      {"santa_armor", gift, gift, false},
      {"strawberry_armor", bath, plain, true},
      {"gladiator_armor", bath, plain, true},
      {"samurai_armor", bath, plain, true},
      {"maniac", bath, plain, true},
      {"hare_armor", rabbits, plain, true},
      {"pac_armor", pixel, pixel, true},
      {"chicken_armor", bubble, bubble, true},
      {"eagle_armor", bubble, bubble, true},
      {"red_dragon_armor", ashes, ashes, true},
      {"black_dragon", ashes, ashes, true},
      {"sun_knight", ashes, ashes, true},
      {"unicorn_armor", rainbow, rainbow, true},
      {"romantik_armor", rainbow, rainbow, true},
      {"prince_armor", rainbow, rainbow, true},
      {"bat_armor", rainbow, rainbow, true},
      {"iron_armor", rainbow, rainbow, true},
      {"viking_armor", plain, plain, false},
      {"default", plain, plain, false},
      {"", plain, plain, false},
  };
  // Twenty helmets with blood on and off make 40 launches; the trace names the pair that failed.
  for (const Case& c : cases)
    for (bool bloodOff : {false, true}) {
      SCOPED_TRACE(std::string(c.helmet) + (bloodOff ? ", blood off" : ""));
      Launch([&, this] {
        // Set before Boot, so the whole round starts under this setting.
        GameData::Settings::SetIsBloodTurnedOff(bloodOff);
        Boot(c.helmet);
        Monster& orc = Orc();
        orc.ReceiveDamage(nullptr, WeaponType::Sword, 1);
        // Looked up by the base class, so it finds the effect whichever class the helmet picked.
        const DeathEffect* effect = orc.GetComponent<DeathEffect>();
        EXPECT_TRUE((bloodOff ? c.bloodless : c.bloody)(effect));
        EXPECT_TRUE(orc.IsDead);
        // With blood off, predicates that disagree on the effect mean that the plain death stepped
        // in, and that one leaves the body visible. For "strawberry_armor" they give true and
        // false, so false is expected; for "pac_armor" both give true and the row's own value
        // stands.
        const bool vanished = !(bloodOff && c.bloodless(effect) != c.bloody(effect)) && c.vanishes;
        EXPECT_EQ(orc.IsDisappeared, vanished);
        for (const std::string& line : errors)
          if (line.find("GameplayCamera") == std::string::npos) ADD_FAILURE() << line;  // a hit shakes the camera
      });
    }
}

TEST_F(DeathEffectTest, AVanishedOrcTakesNoMoreDamageWhileATumblingOneStillFlashesAndBleeds) {
  Launch([] {
    Scene scene = Boot("pac_armor");
    Monster& gone = Orc();
    gone.ReceiveDamage(nullptr, WeaponType::Sword, 1);
    ASSERT_TRUE(gone.IsDisappeared);
    EXPECT_FALSE(gone.GetComponent<BoxCollider2D>()->Enabled());
    EXPECT_FALSE(gone.SpriteRenderer()->Enabled());
    EXPECT_FALSE(gone.Mouth->ActiveSelf());
    const float left = gone.HitPoints;
    // The body is gone for the player, so a further hit must not change its hit points.
    gone.ReceiveDamage(nullptr, WeaponType::Sword, 1);
    EXPECT_EQ(gone.HitPoints, left);

    // Changing the id in the middle of the round is enough to give the next orc the plain death.
    // It appears where the first one vanished, whose collider is off by now.
    scene.hero->Id = "default";
    Monster& tumbling = Orc();
    tumbling.ReceiveDamage(nullptr, WeaponType::Sword, 1);
    ASSERT_TRUE(tumbling.IsDead);
    EXPECT_FALSE(tumbling.IsDisappeared);
    // As a trigger the collider no longer rests on the ground, which lets the dead body tumble
    // through it.
    EXPECT_TRUE(tumbling.GetComponent<BoxCollider2D>()->IsTrigger());
    // Read after the kill, which has already bled, so a higher count below can come only from the
    // second hit.
    const int blood = Count(scene, "Blood");
    tumbling.ReceiveDamage(nullptr, WeaponType::Sword, 1);
    // A dead orc that has not vanished still loses hit points: 1 at the start, 0 after the kill,
    // -1 after this hit.
    EXPECT_EQ(tumbling.HitPoints, -1);
    EXPECT_GT(Count(scene, "Blood"), blood);
  });
}

// What each death shows: the counts of its bursts, and the helmets whose hit burst overrides the count.
TEST_F(DeathEffectTest, EachDeathShowsItsBursts) {
  // A count of -1 marks a total that varies from run to run and is checked against a range.
  struct Case {
    const char* helmet;
    const char* system;
    int count;
  };
  // The hit itself adds its own burst (6 to 13, or 20 white) before the death's; "Rest" takes the white puffs of
  // the systems this fixture does not tell apart.
  const Case cases[] = {
      {"red_dragon_armor", "Dragon", 400},  // the hit's burst and the death's: 200 each, whatever was asked
      {"bat_armor", "Bats", 30},            // 15 each
      {"pac_armor", "Yellow", -1},          // the hit's 6 to 13 and the death's 20
      {"strawberry_armor", "Cubes", 15},    // blood cubes after the bath's burst
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helmet);
    Launch([&] {
      Scene scene = Boot(c.helmet);
      Orc().ReceiveDamage(nullptr, WeaponType::Sword, 1);
      if (c.count >= 0) {
        EXPECT_EQ(Count(scene, c.system), c.count);
      } else {
        // The hit gives 6 to 13 and the death 20, so the total lies between 6 + 20 = 26 and 13 +
        // 20 = 33.
        EXPECT_GE(Count(scene, c.system), 26);
        EXPECT_LE(Count(scene, c.system), 33);
        EXPECT_EQ(Count(scene, "White"), 20);
      }
    });
  }
}

TEST_F(DeathEffectTest, AKnifeOfAWhiteKnifeHelmetOrBloodOffShowsWhiteAndNeverTheGorePiece) {
  // The field white is the expected outcome, not a setting: white particles, no blood and no gore
  // piece.
  struct Case {
    const char* helmet;
    WeaponType weapon;
    bool bloodOff, white;
  };
  // Helmet and weapon count together: "viking_armor" with a sword still bleeds, and so do knives
  // under "default". The last row gets white from the blood switch alone.
  const Case cases[] = {
      {"viking_armor", WeaponType::Knives, false, true}, {"penguin_armor", WeaponType::Knives, false, true},
      {"viking_armor", WeaponType::Sword, false, false}, {"default", WeaponType::Knives, false, false},
      {"default", WeaponType::Sword, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.helmet) + " " + std::to_string(static_cast<int>(c.weapon)));
    Launch([&] {
      Scene scene = Boot(c.helmet);
      // Set after Boot and before Orc, because the orc's start already looks at it: with no blood
      // it gives the white puff that the reading below takes out of the sum.
      GameController::IsNoBlood = c.bloodOff;
      Monster& orc = Orc();
      const int before = Count(scene, "White");  // the no-blood puff of the orc's start
      GameObject& gore = GameObject::Create("Gore");
      // Starts hidden, so finding it active afterwards means that the kill switched it on.
      gore.SetActive(false);
      orc.FatalityObj = &gore;
      orc.ReceiveDamage(&scene.hero->GetGameObject(), c.weapon, 1);
      EXPECT_EQ(Count(scene, "White") - before, c.white ? 40 : 0);  // the hit's 20 and the death's 20
      // Blood is absent exactly when white is expected, so one comparison covers both outcomes.
      EXPECT_EQ(Count(scene, "Blood") == 0, c.white);
      EXPECT_EQ(gore.ActiveSelf(), !c.white);
    });
  }
}

// A bloody kill knocks the front tusk out of an orc that has one: it flies off from the spot where it sat, and the
// body shows the gap it left, one tusk fewer, drawn in front of the body and under the hit flash and squashed with
// them. The witch doctor's mask has no tusk to lose.
TEST_F(DeathEffectTest, ABloodyKillKnocksTheFrontTuskOutAndTheBodyShowsTheGapItLeft) {
  struct Case {
    const char* kind;
    bool tusked;
  };
  // Big and small orcs are both here, as each must have its gap placed over the spot of its own
  // tusk.
  const Case cases[] = {{"enemies/plain", true}, {"enemies/armed_club", true}, {"enemies/pirate", true},
                        {"enemies/big", true},   {"enemies/pirate_big", true}, {"enemies/witch_doctor", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Launch([&] {
      Scene scene = Boot("default");
      Monster& orc = Orc(c.kind);
      if (!c.tusked) {
        EXPECT_FALSE(orc.FatalityObj);
        // Ten points kill the bigger orcs in one hit too.
        orc.ReceiveDamage(&scene.hero->GetGameObject(), WeaponType::Sword, 10);
        Frames(2);
        EXPECT_TRUE(GameObject::FindObjectsOfType<MonsterFaceScript>().empty());
        return;
      }
      Transform& look = *orc.GetTransform().Find("Look");
      // Both are looked up before the kill, since the tusk leaves "Look" when it flies off and
      // could not be found by this path afterwards.
      const Transform* gap = look.Find("Fatality/Gap");
      const Transform* tusk = look.Find("Fatality/Tusk");
      ASSERT_TRUE(gap && tusk);
      EXPECT_FALSE(gap->GetGameObject().ActiveInHierarchy()) << "whole while it lives";
      orc.ReceiveDamage(&scene.hero->GetGameObject(), WeaponType::Sword, 10);
      ASSERT_TRUE(orc.IsDead);
      ASSERT_TRUE(gap->GetGameObject().ActiveInHierarchy());
      glm::vec2 low, high;
      ASSERT_TRUE(gap->GetGameObject().GetComponent<SpriteRenderer>()->WorldBounds(low, high));
      // Taken before another frame runs, while the tusk is still where it was knocked out; later
      // it would have flown away from the gap.
      const glm::vec3 from = tusk->Position();
      EXPECT_TRUE(from.x > low.x && from.x < high.x && from.y > low.y && from.y < high.y)
          << "the tusk starts at (" << from.x << ", " << from.y << "), off the gap";
      const float body = look.Find("Body")->Position().z, flash = look.Find("Flash")->Position().z;
      // A smaller z is drawn nearer to the viewer, so the order from front to back must be flash,
      // gap, body.
      EXPECT_LT(gap->Position().z, body) << "in front of the body";
      EXPECT_GT(gap->Position().z, flash) << "under the flash";
      Frames(2);
      // One flying piece for one kill; a second would mean that the tusk was thrown twice.
      EXPECT_EQ(GameObject::FindObjectsOfType<MonsterFaceScript>().size(), 1u);
      EXPECT_TRUE(gap->IsChildOf(look)) << "the gap stays on the body; the tusk flies on its own";
      EXPECT_FALSE(tusk->IsChildOf(look));
    });
  }
}

TEST_F(DeathEffectTest, AGiftBoxKeepsHoppingAtHalfItsForceOnTheOpenedChestsLayer) {
  for (const char* kind : {"enemies/plain", "enemies/big"}) {
    SCOPED_TRACE(kind);
    Launch([&] {
      Boot("santa_armor");
      Monster& orc = Orc(kind);
      // Moved off z = 0 on purpose, so that the zero checked below shows the death putting the box
      // back.
      orc.GetTransform().SetPosition({0, -3, 0.4f});
      orc.VertForce = 1300;
      // Damage equal to the hit points kills either kind with one hit and leaves them at 0.
      orc.ReceiveDamage(nullptr, WeaponType::Sword, orc.HitPoints);
      EXPECT_EQ(orc.SpriteRenderer()->GetSprite(),
                orc.IsBig() ? MonstersData::BigGiftBoxSprite() : MonstersData::GiftBoxSprite());
      EXPECT_EQ(orc.GetGameObject().Layer(), Layer::OpenedChest);
      EXPECT_EQ(orc.GetTransform().Position().z, 0);
      // Half of the 1300 set above.
      EXPECT_EQ(orc.VertForce, 650);
      // Unlike the tumbling body of the plain death, the box stays solid, or it could not land and
      // hop again.
      EXPECT_FALSE(orc.GetComponent<BoxCollider2D>()->IsTrigger());
    });
  }
}

TEST_F(DeathEffectTest, SkeletonsAndGhostsBurstIntoTheirOwnCubesAndTheirBodiesVanish) {
  // The predicate is a plain function pointer; the lambdas in the table capture nothing and so
  // convert to it.
  struct Case {
    const char* monster;
    const char* emitter;
    int count;
    bool (*is)(DeathEffect*);
  };
  const Case cases[] = {
      {"enemies/skeleton", "Blocks", 15, [](DeathEffect* e) { return Is<SkeletonDeathEffect>(e); }},
      {"enemies/ghost", "GhostBlueCubes", 20, [](DeathEffect* e) { return Is<BlueGhostDeathEffect>(e); }},
      {"enemies/ghost_hooded", "GhostBlueCubes", 20, [](DeathEffect* e) { return Is<BlueGhostDeathEffect>(e); }},
      {"enemies/ghost_skeleton", "GhostCubes", 20, [](DeathEffect* e) { return Is<GhostSkeletonDeathEffect>(e); }},
  };
  for (const Case& c : cases)
    Launch([&] {
      Scene scene = Boot("red_dragon_armor");  // the template's own effect wins over the helmet's
      Monster& monster = Orc(c.monster);
      monster.ReceiveDamage(nullptr, WeaponType::Sword, monster.HitPoints);
      ASSERT_TRUE(monster.IsDead) << c.monster;
      EXPECT_TRUE(c.is(monster.GetComponent<DeathEffect>())) << c.monster;
      EXPECT_EQ(Count(scene, c.emitter), c.count) << c.monster;
      // The body is hidden by switching off its "Look" child, while the monster's object keeps its
      // components and can still be questioned here.
      EXPECT_FALSE(monster.GetTransform().Find("Look")->GetGameObject().ActiveSelf()) << c.monster;
      EXPECT_FALSE(monster.GetComponent<Rigidbody2D>()->IsKinematic()) << c.monster;
      // With the collider off, neither weapons nor the ground can touch what is left.
      EXPECT_FALSE(monster.GetComponent<BoxCollider2D>()->Enabled()) << c.monster;
      EXPECT_TRUE(monster.IsDisappeared) << c.monster;
    });
}

TEST_F(DeathEffectTest, AHareHelmetKillLetsFiveRabbitsLooseThatGoBackToThePool) {
  Launch([] {
    Boot("hare_armor");
    Orc().ReceiveDamage(nullptr, WeaponType::Sword, 1);
    // Counts the rabbits that are found in the scene and not dead, so one that has gone back to
    // the pool must drop out of the number.
    auto out = [] {
      int live = 0;
      for (SheepScript* rabbit : GameObject::FindObjectsOfType<SheepScript>()) live += rabbit->IsDead ? 0 : 1;
      return live;
    };
    EXPECT_EQ(out(), 5);
    Frames(60 * 4);  // every drawn life is at most 3 s
    EXPECT_EQ(out(), 0);
  });
}

// A rabbit squashed on one outing comes back from the pool alive, standing on the ground.
TEST_F(DeathEffectTest, ARabbitSquashedBeforeComesBackFromThePoolAlive) {
  Launch([] {
    Boot("hare_armor");
    Orc().ReceiveDamage(nullptr, WeaponType::Sword, 1);
    std::vector<SheepScript*> rabbits = GameObject::FindObjectsOfType<SheepScript>();
    ASSERT_FALSE(rabbits.empty());
    SheepScript& rabbit = *rabbits.front();
    // Leaves the rabbit as a squashed one, its collider a trigger. If that state survived the
    // pool, it would fall through the ground on its next outing.
    rabbit.Death();
    ASSERT_TRUE(rabbit.GetComponent<BoxCollider2D>()->IsTrigger());
    // From here the case plays the pool's part by hand: it takes the rabbit back, wakes its
    // object, places it and only then lets it appear.
    rabbit.ReturnToPull();
    rabbit.GetGameObject().SetActive(true);
    // One unit above the ground, so the rabbit has to land on it; ending below -3.5 would mean
    // that it fell through.
    rabbit.GetTransform().SetPosition({5, -2, 0});
    rabbit.AppearFromPull();
    EXPECT_FALSE(rabbit.IsDead);
    EXPECT_FALSE(rabbit.GetComponent<BoxCollider2D>()->IsTrigger());
    // Rotation is locked again, which keeps the rabbit upright as it lands and hops.
    EXPECT_TRUE(rabbit.GetComponent<Rigidbody2D>()->FreezeRotation());
    Frames(40);
    EXPECT_GT(rabbit.GetComponent<Rigidbody2D>()->Position().y, -3.5f);  // on the ground, not through it
  });
}

TEST_F(DeathEffectTest, ADeadWitchDoctorRaisesNoMoreSkeletonsAndAnEmptyListOfCriesPlaysNothing) {
  Launch([this] {
    Boot("santa_armor");  // its gift box goes on hopping and landing
    // The list is static, so it is emptied here, before the kill that would pick a cry from it; a
    // pick from an empty list must neither play nor report an error.
    SpeechControllerScript::OrkLastCriesStatic.clear();
    Monster& doctor = Orc("enemies/witch_doctor");
    doctor.ReceiveDamage(nullptr, WeaponType::Sword, doctor.HitPoints);
    ASSERT_TRUE(doctor.IsDead);
    // Counted after the kill and compared with itself six seconds later, so skeletons raised
    // earlier would not matter, but one raised by the hopping gift box would.
    const size_t before = GameObject::FindObjectsOfType<Monster>().size();
    Frames(60 * 6);  // the body hops on the ground for a while
    EXPECT_EQ(GameObject::FindObjectsOfType<Monster>().size(), before);
    for (const std::string& line : errors)
      if (line.find("GameplayCamera") == std::string::npos) ADD_FAILURE() << line;  // a hit shakes the camera
  });
}

}  // namespace korvath
