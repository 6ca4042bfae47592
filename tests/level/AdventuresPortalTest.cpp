#include "level/AdventuresPortal.h"

#include <gtest/gtest.h>

#include "core/StoreFixture.h"
#include "core/data/GameData.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "progression/TutorialStage.h"
#include "round/CharacterController.h"
#include "round/Frames.h"
#include "round/TestRound.h"

namespace korvath {
namespace {

// An open portal about the default hero on flat ground; one launch each in a child process, as the round director
// is class-wide.
class AdventuresPortalTest : public StoreFixture {
 protected:
  static AdventuresPortal& Portal(CharacterController& hero) {
    GameData::SetIsAdventuresPortalLocked(false);
    ContentErrors faults;
    GameObject* portal = Templates::Define("test/portal", R"(<object name="Portal">
  <BoxCollider2D isTrigger="true" size="1 6"/>
  <AdventuresPortal _activationTimout="60" _locked="./Locked" _unlocked="./Unlocked" _lockTimer="./Locked/Timer"/>
  <object name="Unlocked"/>
  <object name="Locked"><object name="Timer"><WorldText box="2 0.5" size="0.4"/></object></object>
</object>)",
                                           faults);
    EXPECT_TRUE(faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().Text());
    return *Instantiate(*portal, hero.GetTransform().Position()).GetComponent<AdventuresPortal>();
  }
};

// In the tutorial's portal stage a tap cannot dash the hero out of the portal before the window opens; a hero
// carried out all the same (a bump, a shove) may dash again at once.
TEST_F(AdventuresPortalTest, TheTutorialsHeroCarriedOutOfThePortalMayDashAgain) {
  Launch([] {
    CharacterController& hero = BootFlatRound();
    GameData::SetTutorialStage(TutorialStage::AdventuresPortal);
    AdventuresPortal& portal = Portal(hero);
    Frames(2);
    ASSERT_TRUE(portal.IsActive()) << "the hero stands in the portal";
    EXPECT_TRUE(hero.IsDashingDisabled());
    hero.OnTouchStarted({});
    hero.OnTouchFinished();
    Frames(1);
    EXPECT_FALSE(hero.IsDashing) << "a tap inside does not dash";
    const glm::vec2 at = hero.Rigidbody->Position();
    hero.Rigidbody->SetPosition({at.x + 6, at.y});
    Frames(2);
    ASSERT_FALSE(portal.IsActive()) << "and is out of it";
    EXPECT_FALSE(hero.IsDashingDisabled());
    hero.OnTouchStarted({});
    hero.OnTouchFinished();
    Frames(1);
    EXPECT_TRUE(hero.IsDashing);
  });
}

// A dead hero is never sent on: his body carried into the portal does not wake it, and a hero who dies in it lets
// it go, so that no window opens over the end of his round or in the next one.
TEST_F(AdventuresPortalTest, ADeadHeroNeitherWakesNorKeepsThePortal) {
  Launch([] {
    CharacterController& hero = BootFlatRound();
    const glm::vec2 at = hero.Rigidbody->Position();
    hero.Rigidbody->SetPosition({at.x + 6, at.y});
    AdventuresPortal& portal = Portal(hero);
    portal.GetTransform().SetPosition({at.x, at.y, 0});
    Frames(2);
    ASSERT_FALSE(portal.IsActive());
    hero.IsDead = true;
    hero.Rigidbody->SetPosition(at);
    Frames(2);
    EXPECT_FALSE(portal.IsActive()) << "a body carried in";
    hero.IsDead = false;
    hero.Rigidbody->SetPosition({at.x + 6, at.y});
    Frames(2);
    hero.Rigidbody->SetPosition(at);
    Frames(2);
    ASSERT_TRUE(portal.IsActive()) << "a living hero walks in";
    hero.IsDead = true;
    Frames(1);
    EXPECT_FALSE(portal.IsActive()) << "and dies there";
  });
}

}  // namespace
}  // namespace korvath
