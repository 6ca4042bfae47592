#include "enemies/Monster_bot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arsenal/weapons/Weapon.h"
#include "arsenal/weapons/WeaponsController.h"
#include "core/Layers.h"
#include "core/StoreFixture.h"
#include "enemies/Monster.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/Frames.h"
#include "round/TestRound.h"

namespace korvath {
namespace {

// Each case is a launch of its own, in a round on flat ground at y = -3 with the default hero far behind.
class BottomSensorTest : public StoreFixture {
 protected:
  static Monster& Orc(const char* kind, glm::vec3 at) {
    ContentErrors faults;
    GameObject* original = Templates::Find(kind, faults);
    EXPECT_NE(original, nullptr) << kind;
    return *Instantiate(*original, at).GetComponent<Monster>();
  }
  /// An orc held still in the air at (-30, 2), its own hops switched off, so that the sensor alone may touch its
  /// flag; in the middle of a hop begun `flight` seconds ago.
  static Monster& HeldOrc(const char* kind, float flight) {
    Monster& orc = Orc(kind, {-30, 2, 0});
    orc.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    orc.IsJumping = false;
    Frames(2);
    orc.GetTransform().SetPosition({-30, 2, 0});  // a boss starts high above its spot
    orc.isGrounded = false;
    orc.JumpTime = flight;
    return orc;
  }
  /// A block of stone so called whose top reaches just over the held orc's feet, not its body above them.
  static void ComesUnder(const char* name) {
    GameObject& under = GameObject::Create(name);
    under.SetLayer(Layer::Ground);
    under.GetTransform().SetPosition({-30, 2 - 0.5f + 0.1f, 0});
    under.AddComponent<BoxCollider2D>().SetSize({0.5f, 1});
    Frames(2);
  }
  /// The collected errors but those of the camera, which this small scene does not have (a hit shakes it).
  std::vector<std::string> Errors() const {
    std::vector<std::string> left;
    for (const std::string& line : errors)
      if (line.find("GameplayCamera") == std::string::npos) left.push_back(line);
    return left;
  }
};

TEST_F(BottomSensorTest, AWallUnderTheFeetAfterALongEnoughFlightIsGroundAndNothingElseIs) {
  struct Case {
    const char* under;  // the name of what comes under the orc's feet
    float flight;       // seconds since the orc's hop began
    bool grounded;
  };
  const Case cases[] = {
      {"Wall", 0.4f, true},    {"Wall", 0.3f, false},  {"Wall", 0.2f, false},
      {"Ground", 0.4f, false}, {"Crate", 0.4f, false}, {"wall", 0.4f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.under) + " after " + std::to_string(c.flight) + " s");
    Launch([&c] {
      BootFlatRound();
      Monster& orc = HeldOrc("enemies/plain", c.flight);
      ComesUnder(c.under);
      EXPECT_EQ(orc.isGrounded, c.grounded);
      EXPECT_EQ(orc.JumpTime, c.flight) << "only the flag: the flight goes on";
    });
  }
}

TEST_F(BottomSensorTest, EveryHoppingOrcFeelsAWallUnderItsFeet) {
  for (const char* kind : {"enemies/plain", "enemies/big", "enemies/boss", "enemies/biter", "enemies/skeleton",
                           "enemies/pirate_big", "enemies/witch_doctor"}) {
    SCOPED_TRACE(kind);
    Launch([kind] {
      BootFlatRound();
      Monster& orc = HeldOrc(kind, 1);
      ComesUnder("Wall");
      EXPECT_TRUE(orc.isGrounded);
    });
  }
}

// The sensor is a collider of the orc's body too: no weapon may count it as a second orc to strike.
TEST_F(BottomSensorTest, ADashWithADamageOneSwordTakesAHelmetedOrcInTwoHits) {
  Launch([this] {
    CharacterController& hero = BootFlatRound();
    hero.Weapons()->TakeWeapon(WeaponType::Sword);
    hero.Weapons()->ImproveWeapon(WeaponType::Sword);
    ASSERT_EQ(hero.GetActiveWeapon()->Type(), WeaponType::Sword);
    Monster& orc = Orc("enemies/helmeted", hero.GetTransform().Position() + glm::vec3(2.2f, 0, 0));
    orc.IsJumping = false;  // stands on the ground, its feet's sensor in it
    Frames(30);
    ASSERT_EQ(orc.HitPoints, 2);
    std::vector<float> afterEachDash;
    for (int dash = 0; dash < 2; ++dash) {
      for (int i = 0; i < 120 && (hero.IsDashing || hero.GetTransform().Position().y > -2.6f); ++i) Frames(1);
      // Each dash meets the orc side on, whereever the last one left the two of them.
      orc.GetTransform().SetPosition(glm::vec3(hero.GetTransform().Position().x + 2.2f, -3, 0));
      orc.GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
      hero.OnTouchStarted({});
      hero.OnTouchFinished();
      Frames(40);
      afterEachDash.push_back(orc.HitPoints);
    }
    EXPECT_EQ(afterEachDash, (std::vector<float>{1, 0})) << "one hit a dash";
    EXPECT_TRUE(orc.IsDead);
    EXPECT_FALSE(orc.HasHelmet());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

}  // namespace
}  // namespace korvath
