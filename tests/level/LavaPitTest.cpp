#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/StoreFixture.h"
#include "enemies/Monster.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/Frames.h"
#include "round/TestRound.h"
#include "round/effects/KittenScript.h"

namespace korvath {
namespace {

// The shipped pits with a body falling into them, in a round on flat ground at y = -3, a child process each.
class LavaPitTest : public StoreFixture {
 protected:
  /// The pit `name` laid so that its abyss trigger is centred on `body`'s middle: he is in it at the next step.
  static GameObject& PitAround(const char* name, const Transform& body) {
    ContentErrors faults;
    GameObject* original = Templates::Find(name, faults);
    EXPECT_NE(original, nullptr) << name;
    GameObject& pit = Instantiate(*original, glm::vec3(0, 0, 0));
    const Transform* trigger = pit.GetTransform().Find("FallTrigger");
    EXPECT_NE(trigger, nullptr);
    const glm::vec2 middle = body.Position2() + glm::vec2(0, 0.4f);
    pit.GetTransform().SetPosition2(middle - trigger->Position2());
    return pit;
  }
  /// The nearest depth the lava draws at, its surface or its fill.
  static float LavaDepth(const GameObject& pit) {
    return std::min(pit.GetTransform().Find("Surface")->Position().z, pit.GetTransform().Find("Fill")->Position().z);
  }
  static float Depth(const Component& body) { return body.GetTransform().Position().z; }
  static Monster& Orc(glm::vec3 at) {
    ContentErrors faults;
    GameObject* original = Templates::Find("enemies/plain", faults);
    EXPECT_NE(original, nullptr);
    return *Instantiate(*original, at).GetComponent<Monster>();
  }
};

// A dead body in lava goes under its surface instead of lying in front of it down to the pit's floor; the revive
// brings the hero back in front, and a shielded hero who falls in is revived where he is drawn.
TEST_F(LavaPitTest, AHeroWhoFallsIntoLavaGoesUnderItAndComesBackInFrontWhenRevived) {
  Launch([] {
    CharacterController& hero = BootFlatRound();
    Frames(10);
    const float alive = Depth(hero);
    GameObject& lava = PitAround("volcano/lava_pit", hero.GetTransform());
    Frames(10);
    ASSERT_TRUE(hero.IsDead);
    EXPECT_GT(Depth(hero), LavaDepth(lava)) << "drawn behind the lava";
    lava.SetActive(false);  // he comes back where it lay
    hero.Revive();
    Frames(100);
    ASSERT_TRUE(hero.GetGameObject().ActiveSelf());
    EXPECT_EQ(Depth(hero), alive) << "revived in front of everything he was in front of before";
    ASSERT_TRUE(hero.IsInvulnerable());
    PitAround("volcano/lava_pit", hero.GetTransform());
    Frames(10);
    EXPECT_FALSE(hero.IsDead) << "revived again";
    EXPECT_EQ(Depth(hero), alive);
  });
}

TEST_F(LavaPitTest, WhatFallsIntoLavaGoesUnderItAndAPitWithoutLavaLeavesItAsItIs) {
  struct Case {
    const char* pit;
    const char* body;  // "hero", "dead hero" (killed before he falls), "orc", "dead orc", "kitten"
    bool under;
  };
  const Case cases[] = {
      {"volcano/lava_pit", "dead hero", true},
      {"volcano/lava_pit", "orc", true},
      {"volcano/lava_pit", "dead orc", true},
      {"volcano/lava_pit", "kitten", true},
      {"level/pit", "hero", false},
      {"level/pit", "orc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.body) + " into " + c.pit);
    Launch([&c] {
      CharacterController& hero = BootFlatRound();
      const std::string body = c.body;
      const Component* fallen = &hero;
      if (body == "hero" || body == "dead hero") {
        if (body == "dead hero") hero.DeathAhead();
      } else if (body == "kitten") {
        ContentErrors faults;
        GameObject* kitten = Templates::Find("hero/kitten", faults);
        ASSERT_NE(kitten, nullptr);
        fallen = Instantiate(*kitten, hero.GetTransform().Position() + glm::vec3(6, 0, 0)).GetComponent<KittenScript>();
      } else {
        Monster& orc = Orc(hero.GetTransform().Position() + glm::vec3(6, 0, 0.2f));
        orc.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        orc.IsJumping = false;
        Frames(2);
        if (body == "dead orc") orc.Death(nullptr, WeaponType::Sword);
        fallen = &orc;
      }
      Frames(10);
      const float before = Depth(*fallen);
      const GameObject& pit = PitAround(c.pit, fallen->GetTransform());
      Frames(30);  // time runs slow after a death ahead
      if (c.under) {
        EXPECT_GT(Depth(*fallen), LavaDepth(pit));
      } else {
        EXPECT_EQ(Depth(*fallen), before);
      }
      if (body == "hero") {
        EXPECT_TRUE(hero.IsDead) << "a fall into any pit kills";
      }
    });
  }
}

// The slabs of a sinking bridge are laid over a pit of lava: each sinks under its surface, not in front of it.
TEST_F(LavaPitTest, ASinkingBridgesSlabsGoUnderTheLavaTheyAreLaidOver) {
  Launch([] {
    ContentErrors faults;
    GameObject* pit = Templates::Find("volcano/lava_pit", faults);
    GameObject* bridge = Templates::Find("volcano/lava_bridge", faults);
    ASSERT_TRUE(pit && bridge);
    const GameObject& lava = Instantiate(*pit, glm::vec3(0, 0, 0));
    const GameObject& slabs = Instantiate(*bridge, glm::vec3(0, 0, 0));
    for (const char* slab : {"S0", "S1", "S2", "S3"}) {
      SCOPED_TRACE(slab);
      const Transform* body = slabs.GetTransform().Find(std::string(slab) + "/Body");
      ASSERT_NE(body, nullptr);
      EXPECT_GT(body->Position().z, LavaDepth(lava));
    }
  });
}

}  // namespace
}  // namespace korvath
