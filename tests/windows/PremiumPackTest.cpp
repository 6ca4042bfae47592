/*
 * Puts a limited offer and its card into a scene and follows a take from the tap to the last
 * payment, and the countdown to zero. The fixture defines one template with the pack manager and
 * another with the canvas, counters and card, and gives the manager two frames to offer the pack
 * before the card is made. Shown() comes before a test taps or reads the card, as it hands over
 * the manager's description. Tap() raises the click and Drawn() moves time on; the tests then
 * compare the manager's offer, the stored resources and the number of PackApplied events.
 */
#include "windows/packs/PremiumPack.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataPremiumPacks.h"
#include "core/data/GameDataResources.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Label.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "platform/time/ClockSource.h"
#include "platform/time/TrustedClock.h"
#include "progression/packs/PremiumPackManager.h"
#include "windows/LockedChestRarity.h"

namespace korvath::testing {
namespace {

// The limited offer on offer, and its card on a canvas whose counters the resources fly to. Pack and helmet
// ids are new in every test, since stored pack records are kept for the whole run.
class PremiumPackTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AnimationLibrary::Get().Clear();
    Content::SetRoot(KORVATH_CONTENT_DIR);
    PluginBridge::Serve("Haptics", [](std::string_view, const std::vector<std::string>&) { return std::string(); });
    // Gives card1, card2 and so on; the counter is static because each test gets a fixture object
    // of its own.
    id = "card" + std::to_string(++_run);
    for (LockedChestRarity kind : kLockedChestRarities)
      GameData::LockedChests::SetGatheredLockedChestsCountByRarity(kind, 0);
    GameData::LockedChests::SetGatheredLockedChestsCountByRarity(LockedChestRarity::Common, 2);
    for (const char* name : {"test/coin", "test/crown", "test/star"})
      Define(name,
             R"(<object name="Fly"><RectTransform sizeDelta="64 64"/><ResourceElement _speedCurve="0:40"/></object>)");
    const std::string other =
        "<_rewardInformations><item _resourceType=\"Coins\" _minAmount=\"1\" _maxAmount=\"1\"/></_rewardInformations>";
    // The coin amount has a range, 100 to 300 in steps of 50, so tests compare with Shows()
    // instead of a fixed number. The expiry of 23 is in hours: the countdown test first reads
    // 22:59:59. The other four packs pay a single coin.
    Define(
        "test/packs",
        "<object name=\"Packs\"><PremiumPackManager><_tempOffer _productId=\"" + id + "\" _helmetId=\"" + id +
            "_helmet\" _expirationTime=\"23\"><_rewardInformations>"
            "<item _resourceType=\"Coins\" _minAmount=\"100\" _maxAmount=\"300\" _step=\"50\" _elementCapacity=\"50\"/>"
            "<item _resourceType=\"Crowns\" _minAmount=\"4\" _maxAmount=\"4\" _elementCapacity=\"1\"/>"
            "</_rewardInformations></_tempOffer>"
            "<_starterPack _productId=\"" +
            id + "s\">" + other +
            "</_starterPack>"
            "<_warriorPack _productId=\"" +
            id + "w\">" + other +
            "</_warriorPack>"
            "<_summerPack _productId=\"" +
            id + "u\">" + other +
            "</_summerPack>"
            "<_winterPack _productId=\"" +
            id + "i\">" + other +
            "</_winterPack>"
            "</PremiumPackManager></object>");
    // The crown counter doubles as the star counter. The three fields of the format are hours,
    // minutes and seconds, and the spawn interval of 0.5 is the half second between the coins and
    // the crowns.
    Define("test/ui", R"(<object name="UI">
  <RectTransform/><Canvas/>
  <ResourcesSpawner _goldIconRectTransform="./Coin" _crownsIconRectTransform="./Crown" _starsIconRectTransform="./Crown"
                    _canvasTransform="." _coinElement="test/coin" _crownElement="test/crown" _starElement="test/star"/>
  <object name="Coin"><RectTransform anchorMin="1 1" anchorMax="1 1" anchoredPosition="-40 -40" sizeDelta="60 60"/></object>
  <object name="Crown"><RectTransform anchorMin="1 1" anchorMax="1 1" anchoredPosition="-240 -40" sizeDelta="60 60"/></object>
  <object name="Card" active="false">
    <RectTransform sizeDelta="300 400"/><CanvasImage/><Button/>
    <PremiumPack _button="." _productId=")" +
                          id + R"(" _coinsCount="./Coins" _crownsCount="./Crowns" _coinsSpawnRect="."
                 _crownsSpawnRect="." _timerLabel="./Time" _format="{0:D2}:{1:D2}:{2:D2}" _resourceSpawnInterval="0.5"/>
    <object name="Coins"><RectTransform/><Label/></object>
    <object name="Crowns"><RectTransform/><Label/></object>
    <object name="Time"><RectTransform/><Label/></object>
  </object>
</object>)");
    ContentErrors faults;
    manager = Instantiate(*Templates::Find("test/packs", faults)).GetComponent<PremiumPackManager>();
    Frames(1);  // the first pass makes the offer eligible, the next one offers it
    Frames(1);
    ui = &Instantiate(*Templates::Find("test/ui", faults));
    canvas = ui->GetComponent<Canvas>();
    card = ui->GetTransform().Find("Card")->GetGameObject().GetComponent<PremiumPack>();
    // PackApplied belongs to the class and outlives the fixture, so TearDown has to remove this
    // handler before the object it points to is destroyed.
    PremiumPack::PackApplied.Add(this, &PremiumPackTest::Applied);
  }
  void TearDown() override {
    PremiumPack::PackApplied.Remove(this, &PremiumPackTest::Applied);
    PluginBridge::Unserve("Haptics");
    Templates::Clear();
    SceneTest::TearDown();
  }
  static void Define(const std::string& name, const std::string& xml) {
    ContentErrors faults;
    EXPECT_TRUE(Templates::Define(name, xml, faults) && faults.All().empty())
        << (faults.All().empty() ? name : faults.All().front().Text());
  }
  // Filled and shown; its helmet is made up, so the card says it cannot picture it.
  void Shown() {
    card->SetDescription(*manager->Find(id));
    card->Show();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Unable to find helmet with id: " + id + "_helmet"});
  }
  void Tap() { card->EngineButton()->Clicked.Invoke(); }
  void Drawn(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Layout runs before each frame so that the flying resources move between up-to-date
      // rectangles.
      canvas->Layout();
      Frames(1);
    }
  }
  int Shows(ResourceType type) const {
    for (const RewardInformation& reward : card->Description()->Resources())
      if (reward.GetResourceType() == type) return reward.ResourceAmount();
    return 0;
  }
  static int Coins() { return static_cast<int32_t>(GameData::Resources::Coins()); }
  static int Crowns() { return static_cast<int32_t>(GameData::Resources::Crowns()); }
  void Applied(PremiumPack& /*taken*/) { ++applied; }

  std::string id;
  PremiumPackManager* manager = nullptr;
  GameObject* ui = nullptr;
  Canvas* canvas = nullptr;
  PremiumPack* card = nullptr;
  int applied = 0;

 private:
  static inline int _run = 0;
};

// A tap pays what the card shows: the coins at once, the crowns half a second later, then the helmet, and the
// pack leaves the offer at once. A second tap in the same frame, or on the pack put back on offer while the
// helmet is still on its way, pays nothing more.
TEST_F(PremiumPackTest, ATakePaysWhatTheCardShowsExactlyOnce) {
  ASSERT_TRUE(manager->IsOffered(id));
  Shown();
  const int coins = Coins(), crowns = Crowns();
  Tap();
  // No frame passes between the two taps, so the second must be stopped by state the first one set
  // at once.
  Tap();
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(manager->IsOffered(id));
  EXPECT_TRUE(PremiumPack::IsGrantUnderWay(id));
  // One frame is enough for the manager to offer the pack again, since the helmet is not collected
  // yet; the grant under way is then what stops the next tap.
  Drawn(1);
  ASSERT_TRUE(manager->IsOffered(id)) << "the offer is back until its helmet is the player's";
  Tap();
  EXPECT_EQ(applied, 1);
  Drawn(60);
  EXPECT_TRUE(GameData::Characters::IsCollected(id + "_helmet"));
  EXPECT_FALSE(PremiumPack::IsGrantUnderWay(id));
  Drawn(120);
  EXPECT_FALSE(manager->IsOffered(id)) << "its helmet ended the offer";
  EXPECT_EQ(Coins(), coins + Shows(ResourceType::Coins));
  EXPECT_EQ(Crowns(), crowns + Shows(ResourceType::Crowns));
  Tap();
  Drawn(60);
  EXPECT_EQ(applied, 1) << "a pack that is no longer offered is not taken";
  EXPECT_EQ(Coins(), coins + Shows(ResourceType::Coins));
}

// The countdown shows whole hours past a day, and the card goes when the time is up.
TEST_F(PremiumPackTest, TheCountdownShowsHoursPastADayAndTheCardGoesAtZero) {
  Shown();
  Drawn(1);
  const Label* time = ui->GetTransform().Find("Card/Time")->GetGameObject().GetComponent<Label>();
  // Slightly less than 23 hours is left after the frame, and the fraction of a second is dropped.
  EXPECT_EQ(time->Text(), "22:59:59");
  // The extra half second keeps the reading at 04 even if a little time passes before it is read.
  // Hours are not wrapped at a day: 26 stays 26 and does not become 2.
  GameData::PremiumPacks::GetData(id).SetExpirationTime(TrustedClock::Now().AddSeconds(26 * 3600 + 3 * 60 + 4.5));
  // Switching the card off and on makes it read the new expiry without waiting for a frame.
  card->GetGameObject().SetActive(false);
  card->GetGameObject().SetActive(true);
  EXPECT_EQ(time->Text(), "26:03:04");
  // Skips 5 seconds past the minute where 4.5 were left, so the time is overrun by half a second
  // and the text must stop at zero.
  ClockSource::Skip(26 * 3600 + 3 * 60 + 5);
  Drawn(1);
  EXPECT_EQ(time->Text(), "00:00:00");
  EXPECT_FALSE(card->GetGameObject().ActiveSelf());
  EXPECT_EQ(TakeErrors().size(), 1u) << "a card without an animator says it hides at once";
}

}  // namespace
}  // namespace korvath::testing
