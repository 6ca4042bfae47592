/*
 * Opens chests of several kinds and checks what the hero, the coin total and the stored gift state
 * get from it. Each test launches a child process, boots a flat round with a coin pool, places an
 * authored chest ahead of the hero and opens it, by a real dash at first and elsewhere by calling
 * Open. Heard listens to ChestScript::Opened and keeps a count and the last weapon type given.
 * Coins take time to come in, so totals are read after 150 frames.
 */
#include "level/ChestScript.h"

#include <gtest/gtest.h>

#include "arsenal/weapons/Weapon.h"
#include "core/Layers.h"
#include "core/StoreFixture.h"
#include "core/data/GameData.h"
#include "core/data/GameDataLockedChests.h"
#include "core/settings/GameSettings.h"
#include "desktop/RecordingStandIn.h"
#include "level/CoinPullScript.h"
#include "level/GiftChest.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/Frames.h"
#include "round/GameController.h"
#include "round/TestRound.h"
#include "windows/ChestPanel.h"

namespace korvath {
namespace {

struct Heard {
  // Nothing resets these between tests; they start afresh because each launch is a process of its
  // own.
  static inline int opened = 0;
  static inline WeaponType last = WeaponType::None;
  static void OnOpened(ChestScript&, CharacterController&, WeaponType type) { ++opened, last = type; }
};

// The authored chest, coin pool and default hero on flat ground at y = -3, in a round that runs; each case is a
// child process, as the round director and the pools are class-wide.
class ChestTest : public StoreFixture {
 protected:
  static CharacterController& Boot() {
    // The pool has to be in the round before a chest opens, as the coins it throws are taken from
    // there.
    CharacterController& hero = BootFlatRound(
        R"(<object name="Coins"><CoinPullScript _smallCoinPref="pickups/coin_small" _bigCoinPref="pickups/coin_big"/></object>)");
    ChestScript::Opened.Add(&Heard::OnOpened);
    return hero;
  }
  static ChestScript& Chest(float x, const std::string& name = "pickups/chest") {
    ContentErrors faults;
    GameObject* chest = Templates::Find(name, faults);
    EXPECT_NE(chest, nullptr);
    return *Instantiate(*chest, glm::vec3{x, -3, 0}).GetComponent<ChestScript>();
  }
  // Taps whenever no dash is under way, so one dash follows another until the chest opens. It
  // gives up quietly after 300 frames, five seconds, so the caller must check IsOpen itself.
  static void DashInto(CharacterController& hero, ChestScript& chest) {
    for (int i = 0; i < 300 && !chest.IsOpen; ++i) {
      if (!hero.IsDashing) {
        hero.OnTouchStarted({});
        hero.OnTouchFinished();
      }
      Frames(1);
    }
  }
};

TEST_F(ChestTest, ADashIntoAChestOpensItOnceThrowsItsCoinsAndArmsTheHero) {
  Launch([this] {
    CharacterController& hero = Boot();
    EXPECT_EQ(hero.GetActiveWeapon()->Type(), WeaponType::None) << "the hero sets out unarmed";
    EXPECT_EQ(hero.AvailableWeapons().size(), 5u) << "the five melee weapons, not the empty hand";
    ChestScript& chest = Chest(hero.GetTransform().Position().x + 4);
    DashInto(hero, chest);
    ASSERT_TRUE(chest.IsOpen);
    EXPECT_EQ(Heard::opened, 1);
    EXPECT_NE(Heard::last, WeaponType::None);
    EXPECT_EQ(chest.GetGameObject().Layer(), Layer::OpenedChest) << "the hero runs through an open chest";
    Weapon* held = hero.GetActiveWeapon();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Type(), Heard::last);
    EXPECT_EQ(held->Level().Value(), 1);
    Frames(150);
    // Read before the second Open below, so the total belongs to one opening.
    EXPECT_EQ(GameController::Coins.Decoded(), 5);
    // Touching it again changes nothing.
    chest.Open(hero);
    EXPECT_EQ(Heard::opened, 2) << "Open itself is the handlers' to guard";
    EXPECT_EQ(errors, std::vector<std::string>{});
  });
}

TEST_F(ChestTest, TheTutorialsChestGivesTheSwordAndATowerChestHalfItsCoins) {
  Launch([] {
    CharacterController& hero = Boot();
    GameController::Instance().IsTutorial = true;
    // Eight finds are more than the sword has levels: it goes 1, 2, 3 and then stays at 3. The
    // chests stand 3 units apart, from 10 to 31 ahead of the hero, clear of the tower chest at 40.
    for (int i = 0; i < 8; ++i) {
      ChestScript& chest = Chest(hero.GetTransform().Position().x + 10 + static_cast<float>(i) * 3);
      chest.Open(hero);
      EXPECT_EQ(Heard::last, WeaponType::Sword);
    }
    EXPECT_EQ(hero.GetActiveWeapon()->Type(), WeaponType::Sword);
    EXPECT_EQ(hero.GetActiveWeapon()->Level().Value(), 3) << "each find raises it, up to its last level";
    GameController::Instance().IsTutorial = false;
    Frames(150);  // the coins are back in the pool
    // The pool's idle count serves as the measure: the tower chest's coins are however many fewer
    // lie idle after it opens. Coins still out from the eight chests could return meanwhile and
    // spoil the difference, hence the wait before this.
    const int before = static_cast<int>(CoinPullScript::Instance()->SmallCoinsIdle());
    ChestScript& tower = Chest(hero.GetTransform().Position().x + 40);
    tower.IsTowerChest = true;
    tower.Coins = 5;
    tower.Open(hero);
    Frames(1);
    // Half of 5 is rounded down, so 2 coins leave the pool. Only one frame has run, which leaves
    // them no time to come back.
    EXPECT_EQ(before - static_cast<int>(CoinPullScript::Instance()->SmallCoinsIdle()), 2);
  });
}

// The tower's padlocked gift finds every slot taken (a row without a free one): it stays on the road unopened,
// stops sliding and is not counted, and the gift is not marked as given.
TEST_F(ChestTest, ATowerGiftThatFindsNoFreeSlotStaysOnTheRoadUngiven) {
  Launch([] {
    CharacterController& hero = Boot();
    // The panel is created bare, with no slots set up under it, so the gift can find none free.
    GameObject::Create("ChestPanel").AddComponent<ChestPanel>();
    ASSERT_NE(ChestPanel::Instance(), nullptr);
    ChestScript& gift = Chest(hero.GetTransform().Position().x + 30, "pickups/locked_common");
    gift.IsGiftTowerChest = true;
    Frames(1);
    Rigidbody2D& body = *gift.GetComponent<Rigidbody2D>();
    // The gift is set sliding first, so that the zero velocity checked below shows that Open
    // stopped it.
    body.SetVelocity({3, 0});
    gift.Open(hero);
    Frames(1);
    const Ref<ChestScript> waiting(&gift);
    ASSERT_TRUE(waiting) << "with every slot taken it stays";
    EXPECT_FALSE(GameData::IsTowerGiftChestOpened()) << "the gift is not given yet";
    EXPECT_EQ(GameData::LockedChests::GetGatheredLockedChestsCountByRarity(LockedChestRarity::Common), 0);
    EXPECT_FLOAT_EQ(body.Velocity().x, 0);
    EXPECT_EQ(Heard::opened, 0) << "a locked chest gives no weapon";
  });
}

// The rescue's big chest pays its coins once, however often it is opened.
TEST_F(ChestTest, TheBigChestPaysItsCoinsOnce) {
  Launch([] {
    CharacterController& hero = Boot();
    ContentErrors faults;
    GameObject* big = Templates::Find("pickups/gift_chest", faults);
    ASSERT_NE(big, nullptr);
    GiftChest& chest =
        *Instantiate(*big, hero.GetTransform().Position() + glm::vec3{30, 0, 0}).GetComponent<GiftChest>();
    Frames(1);
    // Two calls with no frame between them: the second must be refused at once, not after some
    // later update.
    chest.Open();
    chest.Open();
    Frames(150);
    // Eight coins of five make 40; a second payment would show as 80.
    EXPECT_EQ(GameController::Coins.Decoded(), chest.CoinsNum * 5) << "eight big coins of five";
    EXPECT_TRUE(chest.IsOpen);
  });
}

}  // namespace
}  // namespace korvath
