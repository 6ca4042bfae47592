/*
 * Checks what follows the king_armor and piggy_bank heroes: a crown that hovers, grows and
 * sparkles with the combo, and a coin that must not outlive its hero. The helper instantiates the
 * authored hero template and steps the frame loop; each case then looks the companion up in the
 * scene by type and runs on until it has settled or gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/StoreFixture.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/Frames.h"
#include "round/effects/Crown.h"
#include "round/effects/PiggyCoinEffectScript.h"
#include "ui/Combo.h"

namespace korvath {
namespace {

// Each case is a launch of its own: the authored hero of one helmet, held still in an empty scene.
class CompanionsTest : public StoreFixture {
 protected:
  static CharacterController& Hero(const char* helmet) {
    Physics2D::ResetSettings();
    ContentErrors faults;
    GameObject* original = Templates::Find(std::string("hero/") + helmet, faults);
    EXPECT_TRUE(faults.All().empty());
    CharacterController& hero = *Instantiate(*original, glm::vec3(0, 0, 0)).GetComponent<CharacterController>();
    // A kinematic body ignores gravity, so the hero stays at the origin and the crown's resting
    // place can be checked as plain world coordinates, x 0 and y 1.05.
    hero.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Frames(2);
    return hero;
  }
};

TEST_F(CompanionsTest, TheKingsCrownSettlesOverHisHeadAndDoublesAtAFullCombo) {
  Launch([] {
    Hero("king_armor");
    Crown* crown = GameObject::FindObjectOfType<Crown>();
    ASSERT_NE(crown, nullptr);
    Frames(120);
    EXPECT_NEAR(crown->GetTransform().Position().x, 0, 0.05f);
    EXPECT_NEAR(crown->GetTransform().Position().y, 1.05f, 0.05f);
    Transform& sprite = *crown->GetTransform().Find("CrownSprite");
    const float base = sprite.LocalScale().x;
    Combo::Points().SetValue(10);
    Frames(1);
    EXPECT_FLOAT_EQ(sprite.LocalScale().x, 2 * base);
    EXPECT_TRUE(crown->GetTransform().Find("Sparkles")->GetGameObject().ActiveSelf());
    Combo::Points().SetValue(0);
    // Ten units at that rate take 10 s, or 600 frames; the other 60 are margin.
    Frames(60 * 11);  // a unit of combo a second
    EXPECT_FLOAT_EQ(sprite.LocalScale().x, base);
  });
}

TEST_F(CompanionsTest, ACompanionGoesWithItsHero) {
  Launch([] {
    CharacterController& hero = Hero("piggy_bank");
    // A Ref turns false once its object is destroyed, where a raw pointer would be left dangling.
    Ref<PiggyCoinEffectScript> coin(GameObject::FindObjectOfType<PiggyCoinEffectScript>());
    ASSERT_TRUE(coin);
    Destroy(hero.GetGameObject());
    Frames(2);
    EXPECT_FALSE(coin);
  });
}

}  // namespace
}  // namespace korvath
