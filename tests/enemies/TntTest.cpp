#include "enemies/explosions/TntScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HapticFeedback.h"
#include "core/Layers.h"
#include "core/StoreFixture.h"
#include "core/data/GameDataSettings.h"
#include "desktop/RecordingStandIn.h"
#include "enemies/Monster.h"
#include "enemies/explosions/Explosion.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/Frames.h"

namespace korvath {
namespace {

struct Heard {
  static inline int blown = 0;
  static inline int died = 0;
  static inline GameObject* source = nullptr;
  static inline DeathType type = DeathType::Any;
  static void OnBlown(TntScript&) { ++blown; }
  static void OnDied(Monster&, GameObject* from, DeathType kind) {
    ++died;
    source = from;
    type = kind;
  }
};

// Each case is a launch of its own. Barrels and orcs stand on flat ground at y = -3, with no hero about.
class TntTest : public StoreFixture {
 protected:
  static void Boot() {
    Physics2D::ResetSettings();
    RecordingStandIn::Install();
    GameObject& ground = GameObject::Create("Ground");
    ground.SetLayer(Layer::Ground);
    ground.AddComponent<EdgeCollider2D>().SetPoints({{-50, -3}, {200, -3}});
    TntScript::Destroyed.Add(&Heard::OnBlown);
    Monster::Died.Add(&Heard::OnDied);
    Frames(1);
  }
  static GameObject& Make(const char* name, glm::vec3 at) {
    ContentErrors faults;
    GameObject* original = Templates::Find(name, faults);
    EXPECT_TRUE(faults.All().empty());
    return Instantiate(*original, at);
  }
  static TntScript& Barrel(float x) { return *Make("enemies/tnt_barrel", {x, -3, 0}).GetComponent<TntScript>(); }
  void NoErrors() const {
    for (const std::string& line : errors)
      if (line.find("GameplayCamera") == std::string::npos) ADD_FAILURE() << line;  // a hit shakes the camera
  }
};

// A blast 2 units round: a barrel's, on the blast layer, or a bomb's, on no layer of its own (a weapon's blast is
// never on the barrels' blast layer, whose touch sets a barrel off by itself).
GameObject& Blast(bool tnt, glm::vec3 at) {
  ContentErrors faults;
  GameObject* original = Templates::Define(tnt ? "test/tnt_blast" : "test/bomb_blast",
                                           std::string("<object layer=\"") + (tnt ? "Blast" : "Default") +
                                               R"("><CircleCollider2D radius="2" isTrigger="true"/>
<Explosion _lifetime="0.6" _damage="3" _particlesNum="0" )" +
                                               (tnt ? "_tntExplosion" : "_bombExplosion") + R"(="true"/></object>)",
                                           faults);
  EXPECT_TRUE(faults.All().empty());
  return Instantiate(*original, at);
}

TEST_F(TntTest, ABarrelsBlastSetsOffTheNextBarrelAtOnceAndABombsOnlyLightsIt) {
  for (bool tnt : {true, false}) {
    SCOPED_TRACE(tnt ? "a barrel's blast" : "a bomb's blast");
    Launch([&, this] {
      Boot();
      TntScript& barrel = Barrel(1);
      Frames(2);
      Blast(tnt, {0, -2.6f, 0});
      Frames(3);
      EXPECT_EQ(Heard::blown, tnt ? 1 : 0);
      if (!tnt) {
        EXPECT_TRUE(barrel.IsArmed());
      }
      NoErrors();
    });
  }
}

TEST_F(TntTest, TwoBarrelsSideBySideDoNotLightEachOtherAndALitOneGoesOffOnce) {
  Launch([this] {
    Boot();
    TntScript& left = Barrel(0);
    TntScript& right = Barrel(0.75f);
    Frames(30);
    EXPECT_FALSE(left.IsArmed());
    EXPECT_FALSE(right.IsArmed());
    left.Trig();
    left.Detonate();  // the fuse, a "Detonate" and a blast trigger may all come in one frame
    left.GetGameObject().SendMessage("Detonate");
    Frames(1);
    EXPECT_EQ(Heard::blown, 2);  // it, and its neighbour caught in its blast
    Frames(120);                 // its fuse would have run out by now
    EXPECT_EQ(Heard::blown, 2);
    NoErrors();
  });
}

TEST_F(TntTest, AnOrcKilledByABarrelsBlastDiesByTntWithNoOneNamed) {
  Launch([this] {
    Boot();
    Monster& orc = *Make("enemies/plain", {1, -3, 0}).GetComponent<Monster>();
    Frames(2);
    Blast(true, {0, -2.6f, 0});
    Frames(3);
    EXPECT_TRUE(orc.IsDead);
    EXPECT_EQ(Heard::died, 1);
    EXPECT_EQ(Heard::source, nullptr);
    EXPECT_EQ(Heard::type, DeathType::TnT);
    NoErrors();
  });
}

// The pulses a blast gives: heavy for a barrel's, medium for a bomb's, and a light one for each orc it hurts;
// none at all while the player has switched haptics off.
TEST_F(TntTest, ABlastAndTheOrcItHurtsPulseUnlessHapticsAreOff) {
  struct Case {
    bool tnt, off;
    std::vector<std::string> pulses;
  };
  const Case cases[] = {
      {true, false, {"ImpactHeavy", "ImpactLight"}}, {false, false, {"ImpactMedium", "ImpactLight"}}, {true, true, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tnt ? "barrel" : "bomb") + (c.off ? ", haptics off" : ""));
    Launch([&, this] {
      GameData::Settings::SetIsHapticFeedbackTurnedOff(c.off);
      Boot();
      Make("enemies/plain", {1, -3, 0});
      Frames(2);
      PluginBridge::ClearCalls();
      Blast(c.tnt, {0, -2.6f, 0});
      Frames(3);
      std::vector<std::string> pulses;
      for (const PluginBridge::Record& call : PluginBridge::Calls())
        if (call.className == HapticFeedback::kPluginClass) pulses.push_back(call.method);
      EXPECT_EQ(pulses, c.pulses);
      NoErrors();
    });
  }
}

TEST_F(TntTest, AKamikazesBarrelIgnoresItsCarrierAndGoesOffWithItsCountdown) {
  Launch([this] {
    Boot();
    Monster& orc = *Make("enemies/kamikaze", {0, -3, 0}).GetComponent<Monster>();
    Frames(60);  // it hops with the barrel on its back, touching it all along
    EXPECT_EQ(Heard::blown, 0);
    orc.Detonate();
    Frames(90);  // its countdown is 1.2 s
    EXPECT_EQ(Heard::blown, 1);
    EXPECT_TRUE(orc.IsDead);
    EXPECT_EQ(Heard::type, DeathType::TnT);
    NoErrors();
  });
}

}  // namespace
}  // namespace korvath
