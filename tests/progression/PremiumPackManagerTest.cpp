#include "progression/packs/PremiumPackManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataPremiumPacks.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "platform/time/ClockSource.h"
#include "platform/time/TrustedClock.h"
#include "windows/LockedChestRarity.h"

namespace korvath::testing {
namespace {

using Packs = GameData::PremiumPacks;

// A scheduler over five packs whose ids (and helmets) are new in every test, since the stored records of packs
// are kept for the whole run. The events it raises are journalled as "id:1" and "id:0".
class PremiumPackManagerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    prefix = "t" + std::to_string(++_run) + "_";
    for (LockedChestRarity kind : kLockedChestRarities)
      GameData::LockedChests::SetGatheredLockedChestsCountByRarity(kind, 0);
    PremiumPackManager::PremiumPackAvailabilityChanged.Add(this, &PremiumPackManagerTest::Changed);
  }
  void TearDown() override {
    PremiumPackManager::PremiumPackAvailabilityChanged.Remove(this, &PremiumPackManagerTest::Changed);
    GameData::Characters::SetTestDriveCharacterId("");
    Templates::Clear();
    SceneTest::TearDown();
  }
  std::string Id(const char* pack) const { return prefix + pack; }
  std::string Pack(const char* field, const char* pack, const char* extra) const {
    return std::string("<") + field + " _productId=\"" + Id(pack) + "\" _helmetId=\"" + Id(pack) + "_helmet\" " +
           extra +
           "><_rewardInformations><item _resourceType=\"Coins\" _minAmount=\"10\" "
           "_maxAmount=\"10\"/></_rewardInformations></" +
           field + ">";
  }
  /// Wakes the scheduler, as a launch does; `warriorHelmet` false gives the warrior pack none.
  PremiumPackManager& Wake(bool warriorHelmet = true) {
    std::string warrior = Pack("_warriorPack", "warrior", "_offsetTime=\"6\"");
    if (!warriorHelmet) warrior.replace(warrior.find(Id("warrior") + "_helmet"), Id("warrior").size() + 7, "");
    const std::string xml =
        "<object name=\"Packs\"><PremiumPackManager>" + Pack("_tempOffer", "temp", "_expirationTime=\"23\"") +
        Pack("_starterPack", "starter", "_offsetTime=\"2\"") + warrior + Pack("_summerPack", "summer", "") +
        Pack("_winterPack", "winter", "") + "</PremiumPackManager></object>";
    ContentErrors faults;
    GameObject* made = Templates::Define("test/" + prefix, xml, faults);
    EXPECT_TRUE(made && faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().Text());
    return *Instantiate(*made).GetComponent<PremiumPackManager>();
  }
  void Gather(LockedChestRarity kind) {
    GameData::LockedChests::SetGatheredLockedChestsCountByRarity(
        kind, GameData::LockedChests::GetGatheredLockedChestsCountByRarity(kind) + 1);
  }
  std::vector<std::string> Offered(const PremiumPackManager& manager) const {
    std::vector<std::string> ids;
    for (const PremiumPackDescription* pack : manager.AvailablePackDescriptions())
      ids.push_back(pack->ProductId().substr(prefix.size()));
    return ids;
  }
  void Changed(const PremiumPackDescription& pack, bool available) {
    journal.push_back(pack.ProductId().substr(prefix.size()) + (available ? ":1" : ":0"));
  }

  std::string prefix;
  std::vector<std::string> journal;

 private:
  static inline int _run = 0;
};

TEST_F(PremiumPackManagerTest, TwoCommonRareOrEpicChestsBringTheLimitedOfferAndTheWinterPack) {
  PremiumPackManager& manager = Wake();
  EXPECT_TRUE(Offered(manager).empty()) << "the first pass only makes them eligible";
  EXPECT_EQ(Packs::GetData(Id("temp")).IsAvailable(), true);
  EXPECT_EQ(Packs::GetData(Id("winter")).IsAvailable(), true);

  // Chests of the other kinds do not count.
  for (LockedChestRarity kind : {LockedChestRarity::Tutorial, LockedChestRarity::Tropical, LockedChestRarity::Ghost,
                                 LockedChestRarity::Winter, LockedChestRarity::Tournament})
    Gather(kind);
  Gather(LockedChestRarity::Common);
  Frames(2);
  EXPECT_TRUE(Offered(manager).empty());
  Gather(LockedChestRarity::Epic);
  Frames(1);
  EXPECT_EQ(Offered(manager), (std::vector<std::string>{"winter", "temp"}));
  const std::optional<DateTime> expiration = Packs::GetData(Id("temp")).ExpirationTime();
  ASSERT_TRUE(expiration);
  EXPECT_NEAR(DateTime::TotalSeconds(*expiration - TrustedClock::Now()), 23 * 3600, 1);
  EXPECT_EQ(Packs::AvailablePackIds(), (std::vector<std::string>{Id("winter"), Id("temp")}));
  Frames(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"winter:1", "temp:1"})) << "no event for a pass that changes nothing";
}

// The offer runs out while the game is closed: waking restores it and its own pass ends it; the starter follows
// two hours from then, never while the limited offer is eligible; taking it schedules the warrior pack.
TEST_F(PremiumPackManagerTest, TheStarterFollowsTheExpiredOfferAndTakingItSchedulesTheWarrior) {
  Gather(LockedChestRarity::Rare);
  Gather(LockedChestRarity::Rare);
  PremiumPackManager& first = Wake();
  Frames(1);
  Destroy(&first.GetGameObject());
  Scene::CarryOutDestruction();
  ClockSource::Skip(23 * 3600 + 5);
  journal.clear();
  PremiumPackManager& manager = Wake();
  EXPECT_EQ(journal, (std::vector<std::string>{"winter:1", "temp:1", "temp:0"}));
  EXPECT_EQ(Packs::GetData(Id("temp")).IsAvailable(), false);
  EXPECT_EQ(Offered(manager), (std::vector<std::string>{"winter"}));
  ClockSource::Skip(2 * 3600 - 10);
  Frames(1);
  EXPECT_EQ(Offered(manager), (std::vector<std::string>{"winter"})) << "the starter's two hours run from the expiry";
  ClockSource::Skip(20);
  Frames(1);
  EXPECT_EQ(Offered(manager), (std::vector<std::string>{"winter", "starter"}));

  PremiumPackManager::OnPackAcquired(Id("starter"));
  PremiumPackManager::SetPremiumPackAvailability(*manager.Find(Id("starter")), false);
  EXPECT_EQ(Packs::GetData(Id("starter")).IsAvailable(), false);
  EXPECT_EQ(Packs::GetData(Id("warrior")).IsAvailable(), true);
  ClockSource::Skip(6 * 3600 + 1);
  Frames(1);
  EXPECT_EQ(Offered(manager), (std::vector<std::string>{"winter", "warrior"}));

  // Taking the warrior finishes it and schedules nothing.
  PremiumPackManager::OnPackAcquired(Id("warrior"));
  PremiumPackManager::SetPremiumPackAvailability(*manager.Find(Id("warrior")), false);
  ClockSource::Skip(7 * 3600);
  Frames(1);
  EXPECT_EQ(Offered(manager), (std::vector<std::string>{"winter"}));
  EXPECT_EQ(Packs::GetData(Id("warrior")).IsAvailable(), false);
}

// A helmet the player owns ends its pack after one pass; a lent one does not. The summer pack never stays.
TEST_F(PremiumPackManagerTest, AnOwnedHelmetEndsItsPackButALentOneDoesNot) {
  GameData::Characters::Unlock(Id("winter") + "_helmet");
  GameData::Characters::SetTestDriveCharacterId(Id("temp") + "_helmet");
  GameData::Characters::Unlock(Id("temp") + "_helmet");
  const std::string stored[] = {Id("summer"), "gone_pack", Id("winter")};
  Packs::SetAvailablePackIds(stored);
  Gather(LockedChestRarity::Common);
  Gather(LockedChestRarity::Common);
  PremiumPackManager& manager = Wake();
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"summer:1", "winter:1", "summer:0", "winter:0", "temp:1"}));
  EXPECT_EQ(Packs::GetData(Id("winter")).IsAvailable(), false);
  EXPECT_EQ(Offered(manager), (std::vector<std::string>{"temp"})) << "the lent helmet is not the player's";
  EXPECT_EQ(Packs::AvailablePackIds(), (std::vector<std::string>{"gone_pack", Id("temp")}))
      << "an id without a pack stays stored";

  // Once the test drive is over and the helmet is won for good, the offer ends and the starter is scheduled.
  GameData::Characters::SetTestDriveCharacterId("");
  Frames(1);
  EXPECT_TRUE(Offered(manager).empty());
  EXPECT_EQ(Packs::GetData(Id("starter")).IsAvailable(), true);
}

// Taking the starter while the warrior's helmet is owned finishes both and schedules nothing.
TEST_F(PremiumPackManagerTest, TakingTheStarterWithTheWarriorsHelmetOwnedSchedulesNothing) {
  Wake();
  GameData::Characters::Unlock(Id("warrior") + "_helmet");
  PremiumPackManager::OnPackAcquired(Id("starter"));
  EXPECT_EQ(Packs::GetData(Id("starter")).IsAvailable(), false);
  EXPECT_EQ(Packs::GetData(Id("warrior")).IsAvailable(), false);
  PremiumPackManager::OnPackAcquired(Id("winter"));
  EXPECT_EQ(Packs::GetData(Id("winter")).IsAvailable(), true) << "only the starter and the warrior end on a take";
}

}  // namespace
}  // namespace korvath::testing
