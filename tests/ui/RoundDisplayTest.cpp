/*
 * Runs the round's on-screen feedback against a simulated clock: ducked interface sounds, the
 * combo label, the portal's charge bar, timed effects and reward icons flying to their counters.
 * Each test builds a small scene from markup, raises the event or static call the game would, then
 * advances frames to just before and just after a deadline. The round flag, sound switch, time
 * scale and combo count are global, so tests set them or put them back themselves. The fly-in
 * tests also lay out the canvas before each frame, since the icons travel between rectangles on
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameDataResources.h"
#include "core/data/GameDataSettings.h"
#include "core/texts/TextLocalizator.h"
#include "enemies/DeathType.h"
#include "enemies/Monster.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/SceneFixture.h"
#include "platform/time/Time.h"
#include "round/GameController.h"
#include "ui/Combo.h"
#include "ui/ResourceElement.h"
#include "ui/ResourcesSpawner.h"
#include "ui/TeleportActivationBar.h"
#include "ui/TeleportEffectScript.h"
#include "ui/UiAudioManager.h"

namespace korvath::testing {
namespace {

class RoundDisplayTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AnimationLibrary::Get().Clear();
    Content::SetRoot(KORVATH_CONTENT_DIR);
  }
  // The round flag and the sound switch are static and outlive the scene, so they are put back
  // here for the next test.
  void TearDown() override {
    GameController::isGameStarted = false;
    GameData::Settings::SetIsSoundsTurnedOff(false);
    Templates::Clear();
    SceneTest::TearDown();
  }
  // Counts sixty frames to the second. Adding a half before the cast rounds to the nearest frame,
  // so a product a hair under 54 for 0.9 s still gives 54.
  static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(RoundDisplayTest, CoinsDuckTheInterfaceSoundsOnceAndTheSoundSwitchBringsBackTheFullVolume) {
  GameObject& object = Make("test/audio", R"(<object name="UiAudio">
  <AudioSource _volume="0.8"/>
  <UiAudioManager/>
</object>)");
  AudioSource& source = *object.GetComponent<AudioSource>();
  GameController::isGameStarted = true;
  // Ten coins three frames apart, so each falls within the second of the one before. Were every
  // coin to duck the volume afresh, it would sink far below 0.8 * 0.4 = 0.32.
  for (int coin = 0; coin < 10; ++coin) {
    UiAudioManager::PlayCollectCurrency();
    Frames(3);
  }
  EXPECT_FLOAT_EQ(source.Volume(), 0.8f * 0.4f) << "a burst lowers the volume once";
  // Now 57 frames after the last coin but 84 after the first: still ducked, so the second is
  // counted from the last coin. The next 12 frames take it past 60.
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(source.Volume(), 0.32f);
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(source.Volume(), 0.8f) << "back a second after the last coin";

  // Switched off and on again in the middle of a burst: the full volume, not the ducked one.
  UiAudioManager::PlayCollectCurrency();
  GameData::Settings::SetIsSoundsTurnedOff(true);
  UiAudioManager::UpdateState();
  EXPECT_FLOAT_EQ(source.Volume(), 0);
  GameData::Settings::SetIsSoundsTurnedOff(false);
  UiAudioManager::UpdateState();
  EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
  // Lets the interrupted burst's second run out, to show that nothing late changes the volume that
  // the switch has already restored.
  Seconds(2);
  EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
  UiAudioManager::PlayCollectCurrency();
  EXPECT_FLOAT_EQ(source.Volume(), 0.32f) << "the next burst ducks again";

  // Switched off in a burst and on again only after the burst's second has passed.
  GameData::Settings::SetIsSoundsTurnedOff(true);
  // The burst begun just above is still ducked when the mute comes, so its restore falls due while
  // the source is silent.
  UiAudioManager::UpdateState();
  Seconds(2);
  EXPECT_FLOAT_EQ(source.Volume(), 0) << "the burst's restore leaves a muted source muted";
  GameData::Settings::SetIsSoundsTurnedOff(false);
  UiAudioManager::UpdateState();
  EXPECT_FLOAT_EQ(source.Volume(), 0.8f) << "back at the full volume, not the ducked one";
}

TEST_F(RoundDisplayTest, TheComboLabelCountsFromTheSecondQuickKillAndGoesAfterItsTime) {
  GameObject& object = Make("test/combo", R"(<object name="Combo">
  <Combo _label="./Label" _displayTime="2"/>
  <object name="Label" active="false">
    <Label/>
    <TextLocalizator _localizationKey="ComboLabel"/>
  </object>
</object>)");
  GameObject& label = object.GetTransform().Find("Label")->GetGameObject();
  GameObject& orc = GameObject::Create("Orc");
  // The orc is switched off before it gets its Monster; it serves only as the argument of the
  // death event.
  orc.SetActive(false);
  Monster& monster = orc.AddComponent<Monster>();
  Frames(1);
  // The count is static, so it is zeroed rather than trusted to start empty.
  Combo::Points().SetValue(0);
  // Raises the death event directly, with no killer, so the combo is tested without any fighting.
  auto kill = [&] { Monster::Died.Invoke(monster, nullptr, DeathType::Sword); };

  kill();
  EXPECT_EQ(Combo::Points().Value(), 1);
  EXPECT_FALSE(label.ActiveSelf()) << "one kill is no combo";
  // Well past the 2 s display time: that time does not run for a single kill, and the count stays
  // at 1.
  Seconds(5);
  EXPECT_EQ(Combo::Points().Value(), 1) << "a lone kill waits for the next however long it takes";
  for (int next = 2; next <= 4; ++next) {
    kill();
    Seconds(0.5f);
    EXPECT_EQ(Combo::Points().Value(), next);
    EXPECT_TRUE(label.ActiveSelf());
  }
  // Looks for the digit alone, because the words around it come from the localized text.
  EXPECT_NE(object.GetComponentInChildren<Label>(true)->Text().find('4'), std::string::npos);
  // Half a second has passed since the fourth kill, so this makes 1.9 s of the 2; the next 0.2 s
  // goes over. Running out also sets the count back to zero, so the next kill starts a new combo.
  Seconds(1.4f);
  EXPECT_TRUE(label.ActiveSelf()) << "the display time runs from the latest kill";
  Seconds(0.2f);
  EXPECT_FALSE(label.ActiveSelf());
  EXPECT_EQ(Combo::Points().Value(), 0);
}

// The portal's charge bar: shown on entering, gone on leaving or 2 s of game time later, with no count while paused;
// a second entry restarts the 2 s.
TEST_F(RoundDisplayTest, ThePortalBarShowsWhileTheHeroStandsInAPortalForTwoSecondsAtMost) {
  GameObject& object = Make("test/portal_bar", R"(<object name="TeleportBar">
  <TeleportActivationBar _bar="./Bar"/>
  <object name="Bar" active="false"><Animator controller="ui/teleport_bar"/><object name="Fill"/></object>
</object>)");
  GameObject& bar = object.GetTransform().Find("Bar")->GetGameObject();
  Frames(1);
  TeleportActivationBar::Activation();
  EXPECT_TRUE(bar.ActiveSelf());
  TeleportActivationBar::Deactivation();
  EXPECT_FALSE(bar.ActiveSelf()) << "leaving the portal hides it at once";

  TeleportActivationBar::Activation();
  Seconds(1.5f);
  // Entered again without leaving. After the next wait 3 s have passed since the first entry but
  // only 1.5 s since this one, so the bar must still show.
  TeleportActivationBar::Activation();
  Seconds(1.5f);
  EXPECT_TRUE(bar.ActiveSelf()) << "the second entry counts afresh";
  Time::SetTimeScale(0);
  Seconds(2);
  EXPECT_TRUE(bar.ActiveSelf()) << "a pause stops the count";
  Time::SetTimeScale(1);
  // With the 1.5 s from before the pause this makes 2.1 s of game time, just over the limit.
  Seconds(0.6f);
  EXPECT_FALSE(bar.ActiveSelf());
  EXPECT_FALSE(TeleportActivationBar::IsActive());
}

// A one-off effect stays for its time of game time after each switch-on, counts nothing while paused, and
// counts afresh when switched on again.
TEST_F(RoundDisplayTest, ATimedEffectSwitchesItselfOffAfterItsTime) {
  // Both runs are tested at 0.8 s and 1.1 s, either side of the 1 s timer. Time left over from the
  // first run would end the second one too early.
  GameObject& effect =
      Make("test/timed_effect", R"(<object name="Flash"><TeleportEffectScript ActiveTimer="1"/></object>)");
  Seconds(0.8f);
  EXPECT_TRUE(effect.ActiveSelf());
  Time::SetTimeScale(0);
  Seconds(2);
  EXPECT_TRUE(effect.ActiveSelf()) << "a pause stops the count";
  Time::SetTimeScale(1);
  Seconds(0.3f);
  EXPECT_FALSE(effect.ActiveSelf());
  effect.SetActive(true);
  Seconds(0.8f);
  EXPECT_TRUE(effect.ActiveSelf()) << "switched on again, it has its whole time";
  Seconds(0.3f);
  EXPECT_FALSE(effect.ActiveSelf());
}

// A canvas with the three counters' icons, a window area to spawn in and the fly-in.
class FlyInTest : public RoundDisplayTest {
 protected:
  // The icon templates are defined before the interface whose spawner names them. The Haptics
  // plugin gets a stub that accepts any call, so the tests need no device.
  void SetUp() override {
    RoundDisplayTest::SetUp();
    PluginBridge::Serve("Haptics", [](std::string_view, const std::vector<std::string>&) { return std::string(); });
    Define(
        "test/coin",
        R"(<object name="CoinFly"><RectTransform sizeDelta="64 64"/><ResourceElement _speedCurve="0:40"/></object>)");
    Define(
        "test/crown",
        R"(<object name="CrownFly"><RectTransform sizeDelta="64 64"/><ResourceElement _speedCurve="0:40"/></object>)");
    Define(
        "test/star",
        R"(<object name="StarFly"><RectTransform sizeDelta="64 64"/><ResourceElement _speedCurve="0:40"/></object>)");
    GameObject& ui = Make("test/ui", R"(<object name="UI">
  <RectTransform/>
  <Canvas/>
  <ResourcesSpawner _goldIconRectTransform="./Coin" _crownsIconRectTransform="./Crown" _starsIconRectTransform="./Star"
                    _canvasTransform="." _coinElement="test/coin" _crownElement="test/crown" _starElement="test/star"/>
  <object name="Coin"><RectTransform anchorMin="1 1" anchorMax="1 1" anchoredPosition="-40 -40" sizeDelta="60 60"/></object>
  <object name="Crown"><RectTransform anchorMin="1 1" anchorMax="1 1" anchoredPosition="-240 -40" sizeDelta="60 60"/></object>
  <object name="Star"><RectTransform anchorMin="1 1" anchorMax="1 1" anchoredPosition="-440 -40" sizeDelta="60 60"/></object>
  <object name="Window"><RectTransform anchorMin="0.5 0.5" anchorMax="0.5 0.5" sizeDelta="300 200"/></object>
</object>)");
    area = ui.GetTransform().Find("Window")->GetGameObject().GetComponent<RectTransform>();
    canvas = ui.GetComponent<Canvas>();
    // One laid-out frame first, so the rectangles have their places before a test spawns into the
    // window.
    Drawn(1);
  }
  /// Frames as the game runs them: the interface is laid out for each frame's drawing.
  void Drawn(int frames) {
    for (int i = 0; i < frames; ++i) {
      canvas->Layout();
      Frames(1);
    }
  }
  void TearDown() override {
    PluginBridge::Unserve("Haptics");
    RoundDisplayTest::TearDown();
  }
  static std::vector<int> Amounts(const std::vector<ResourceElement*>& elements) {
    std::vector<int> amounts;
    for (ResourceElement* element : elements) amounts.push_back(element->ResourceAmount());
    return amounts;
  }
  // Both point into the scene built by SetUp and are owned by it, so they are good for one test
  // only.
  RectTransform* area = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(FlyInTest, ARewardSplitsIntoIconsThatAddUpToItEvenBelowOneIconsShare) {
  // 25 by 10 gives two whole shares, and the last icon carries 10 + 5 = 15. 5 by 10 gives no whole
  // share, yet one icon still flies with all 5. Nothing to pay gives no icon.
  const struct {
    int amount, perElement;
    std::vector<int> amounts;
  } cases[] = {
      {25, 10, {10, 15}},                    // the last icon takes the rest
      {30, 10, {10, 10, 10}}, {5, 10, {5}},  // less than one icon's share still flies, whole
      {1, 10, {1}},           {0, 10, {}},
  };
  // No frame runs between the cases, so no icon lands while the amounts are compared.
  for (const auto& c : cases)
    EXPECT_EQ(Amounts(ResourcesSpawner::SpawnResourceElements(ResourceType::Stars, c.amount, c.perElement, *area)),
              c.amounts)
        << c.amount << " by " << c.perElement;
}

// The list is static because the handler is a plain static function with no object to write to;
// clear it before use.
struct Listener {
  static inline std::vector<int> arrived;
  static void OnArrived(ResourceElement& /*element*/, int amount) { arrived.push_back(amount); }
};

TEST_F(FlyInTest, EachIconCreditsItsShareWhenItReachesItsCounter) {
  const int crowns = static_cast<int32_t>(GameData::Resources::Crowns());
  auto elements = ResourcesSpawner::SpawnResourceElements(ResourceType::Crowns, 7, 10, *area);
  ASSERT_EQ(elements.size(), 1u);
  elements.front()->Arrived.Add(&Listener::OnArrived);
  Listener::arrived.clear();
  // Two frames are enough for the icon to move from the window to the canvas, but not to reach its
  // counter.
  Drawn(2);
  EXPECT_EQ(static_cast<int32_t>(GameData::Resources::Crowns()), crowns) << "nothing is credited before arrival";
  EXPECT_EQ(elements.front()->GetTransform().Parent(), &canvas->GetTransform()) << "it has left the window";
  Drawn(60);
  EXPECT_EQ(Listener::arrived, (std::vector<int>{7}));
  EXPECT_EQ(static_cast<int32_t>(GameData::Resources::Crowns()), crowns + 7);
  // Looked up by path under the canvas, where the icon was moved. The pointers in elements must
  // not be used after its arrival.
  EXPECT_EQ(GameObject::Find("UI/CrownFly"), nullptr) << "the icon is gone once it has paid";
}

}  // namespace
}  // namespace korvath::testing
