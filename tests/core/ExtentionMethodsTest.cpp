/*
 * Tests the helpers of ExtentionMethods, then the text form of Money and the random amounts of
 * RewardInformation. The helpers cover raising events, comparing with a tolerance, unescaping
 * text, converting enums, finding tournament leagues and reading the scene tree. Most tests are
 * plain calls with expected values; the one on scene objects uses the scene fixture. ErrorLines,
 * Counter and Table supply the log capture, the event listeners and the league data.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ExtentionMethods.h"
#include "core/Money.h"
#include "core/RewardInformation.h"
#include "online/server/TournamentPlayerData.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/SceneFixture.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"

namespace korvath {
namespace {

using testing::SceneTest;

// Collects the error lines written while it lives.
class ErrorLines {
 public:
  ErrorLines() {
    // The listener holds this object's address, so the destructor must remove it before the lines
    // are gone.
    _token = Log::AddListener([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) lines.emplace_back(line);
    });
  }
  ~ErrorLines() { Log::RemoveListener(_token); }
  std::vector<std::string> lines;

 private:
  int _token;
};

struct Counter {
  std::vector<int> calls;
  Event<int>* event = nullptr;
  void First(int v) {
    calls.push_back(v);
    // Removing itself during the raise is the point: the walk must still reach the listeners that
    // follow.
    event->Remove(this, &Counter::First);
  }
  void Second(int v) { calls.push_back(10 + v); }
};

TEST(ExtentionMethodsTest, SafeInvokeWalksTheListAsItWasWhenTheRaiseBegan) {
  Event<int> event;
  ExtentionMethods::SafeInvoke(event, 1);  // no listeners: nothing
  Counter counter{.event = &event};
  event.Add(&counter, &Counter::First);
  event.Add(&counter, &Counter::Second);
  event.Add(&counter, &Counter::Second);
  ExtentionMethods::SafeInvoke(event, 1);
  ExtentionMethods::SafeInvoke(event, 2);
  // The first raise calls First, which leaves, and then Second twice, as a listener added twice is
  // called twice: 1, 11, 11. The second raise finds only the two Seconds: 12, 12.
  EXPECT_EQ(counter.calls, (std::vector<int>{1, 11, 11, 12, 12}));
}

TEST(ExtentionMethodsTest, IsEqualNeedsADifferenceStrictlyBelowTheTolerance) {
  // Together with the next line this places the default tolerance above 5e-8 and no higher than
  // 1e-7.
  EXPECT_FALSE(ExtentionMethods::IsEqual(0.0f, 1e-7f));
  EXPECT_TRUE(ExtentionMethods::IsEqual(0.0f, 5e-8f));
  EXPECT_TRUE(ExtentionMethods::IsEqual(1.0f, 1.4f, 0.5f));
  EXPECT_TRUE(ExtentionMethods::IsEqual(glm::vec2(1, 2), glm::vec2(1, 2)));
  EXPECT_FALSE(ExtentionMethods::IsEqual(glm::vec2(0, 0), glm::vec2(1e-6f, 0)));
}

TEST(ExtentionMethodsTest, UnescapesKnownPairsAndKeepsTheRest) {
  ErrorLines errors;
  // The doubled backslashes belong to C++: the input holds a backslash followed by n, t, r or
  // another backslash, and each pair becomes one character.
  EXPECT_EQ(ExtentionMethods::UnescapeCharacters("a\\nb\\t\\r\\\\"), "a\nb\t\r\\");
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_EQ(ExtentionMethods::UnescapeCharacters("a\\qb"), "a\\qb");
  EXPECT_EQ(errors.lines, (std::vector<std::string>{"Unexpected escape sequence: \\q"}));
  // A lone backslash at the end has no partner and is kept.
  EXPECT_EQ(ExtentionMethods::UnescapeCharacters("end\\"), "end\\");
  EXPECT_EQ(ExtentionMethods::UnescapeCharacters("\\\\n"), "\\n") << "an escaped backslash is consumed whole";
}

TEST(ExtentionMethodsTest, ConvertsWeaponsAndWorlds) {
  EXPECT_EQ(ExtentionMethods::ToDeathType(WeaponType::None), DeathType::Undefined);
  // 16 is one past the weapons that the loop below covers, and must fall back to Undefined rather
  // than to some neighbour's value.
  EXPECT_EQ(ExtentionMethods::ToDeathType(static_cast<WeaponType>(16)), DeathType::Undefined);
  EXPECT_EQ(ExtentionMethods::ToDeathType(WeaponType::Knives), DeathType::Knife);
  EXPECT_EQ(ExtentionMethods::ToDeathType(WeaponType::Bomb), DeathType::Bomb);
  EXPECT_EQ(ExtentionMethods::ToDeathType(WeaponType::StakeGun), DeathType::StakeGun);
  for (int w = 1; w <= 15; ++w)
    EXPECT_NE(ExtentionMethods::ToDeathType(static_cast<WeaponType>(w)) & DeathType::Weapon, DeathType::Undefined);
  EXPECT_EQ(ExtentionMethods::ToObjectiveWorldName(WorldName::Volcano), ObjectiveWorldName::Volcano);
  EXPECT_EQ(ExtentionMethods::ToObjectiveWorldName(WorldName::Summerland), ObjectiveWorldName::Summerland);
  EXPECT_EQ(ExtentionMethods::ToObjectiveWorldName(WorldName::Downhill), ObjectiveWorldName::Downhill);
  EXPECT_EQ(ExtentionMethods::ToObjectiveWorldName(static_cast<WorldName>(9)), ObjectiveWorldName::Undefined);
}

TournamentPlayerData Table(std::vector<int16_t> scores, int playerIndex) {
  TournamentPlayerData data;
  // Four leagues, each from its threshold up to the next one. The scores are passed from highest
  // to lowest, as in a ranking, and playerIndex may point outside them on purpose.
  data.LeagueThresholds = {0, 100, 200, 300};
  for (int16_t score : scores) data.Results.push_back({"p", 0, score});
  data.PlayerIndex = playerIndex;
  return data;
}

TEST(ExtentionMethodsTest, LeaguesOfThePlayerAndWhereEachListBegins) {
  const TournamentPlayerData data = Table({32767, 350, 250, 150, 50, 20, 10, 5}, 3);
  // Entry 3 scores 150, which lies from 100 up to 200: league 1.
  EXPECT_EQ(ExtentionMethods::GetPlayerLeagueIndex(data), 1);
  // The first score below 100 is at index 4, but the expected start of league 0 is 3, the same as
  // PlayerIndex. The tables below without a valid player index expect the length of the list, 2.
  EXPECT_EQ(ExtentionMethods::GetLeagueResultsStarter(data, 0), 3);
  EXPECT_EQ(ExtentionMethods::GetLeagueResultsStarter(data, 3), 1) << "32767 is above the exclusive top";
  // League 2 runs from 200 up to 300, and 250 at index 2 is the first score in it.
  EXPECT_EQ(ExtentionMethods::GetLeagueResultsStarter(data, 2), 2);
  EXPECT_EQ(ExtentionMethods::GetLeagueResultsStarter(data, 1), 3);
  // The only score, 50, is below league 2, so the start is the length of the list: nothing to
  // show.
  EXPECT_EQ(ExtentionMethods::GetLeagueResultsStarter(Table({50}, 0), 2), 1);

  const TournamentPlayerData nobody = Table({50, 20}, -1);
  EXPECT_EQ(ExtentionMethods::GetPlayerLeagueIndex(nobody), 0);
  EXPECT_EQ(ExtentionMethods::GetLeagueResultsStarter(nobody, 0), 2);
  // With two entries, 2 is the first index past the end; it must be treated like -1 and not be
  // read.
  for (int outside : {2, 7, 127}) {
    const TournamentPlayerData stray = Table({350, 250}, outside);
    EXPECT_EQ(ExtentionMethods::GetPlayerLeagueIndex(stray), 0) << "no such entry";
    EXPECT_EQ(ExtentionMethods::GetLeagueResultsStarter(stray, 0), 2) << "no such entry: " << outside;
  }
}

TEST_F(SceneTest, ObjectPathsAndChildren) {
  GameObject& root = GameObject::Create("UI");
  GameObject& menu = GameObject::Create("Menu", &root.GetTransform());
  GameObject& play = GameObject::Create("Play", &menu.GetTransform());
  GameObject& quit = GameObject::Create("Quit", &menu.GetTransform());
  EXPECT_EQ(ExtentionMethods::GetObjectPath(play.GetTransform()), "UI/Menu/Play");
  EXPECT_EQ(ExtentionMethods::GetObjectPath(root.GetTransform()), "UI");
  // Only direct children are returned, in the order they were attached.
  EXPECT_EQ(ExtentionMethods::GetChilds(menu.GetTransform()),
            (std::vector<Transform*>{&play.GetTransform(), &quit.GetTransform()}));
  EXPECT_TRUE(ExtentionMethods::GetChilds(play.GetTransform()).empty());

  CanvasImage& image = play.AddComponent<CanvasImage>();
  image.SetColor(Color(0.2f, 0.4f, 0.6f, 1));
  ExtentionMethods::SetAlpha(image, 0.25f);
  EXPECT_EQ(image.GetColor(), Color(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST(MoneyTest, PrintsTheAmountWithItsPicture) {
  EXPECT_EQ(Money(ResourceType::Crowns, 250).ToString(), "250<sprite name=\"Crowns\">");
  EXPECT_EQ(Money::ToString(0, ResourceType::Coins), "0<sprite name=\"Coins\">");
  EXPECT_EQ(Money::ToString(-3, ResourceType::Stars), "-3<sprite name=\"Stars\">");
  // The conversion to a number gives the amount and drops the resource type.
  EXPECT_EQ(static_cast<int32_t>(Money(ResourceType::Trophies, 9)), 9);
}

TEST(RewardInformationTest, DrawsWholeStepsAboveTheMinimum) {
  Random::Seed(11);
  struct Case {
    int min, max, step;
    std::set<int> expected;
  };
  // The expected sets fit (max - min + 1) / step choices counted up from min. For 10 to 50 by 10,
  // 41 / 10 gives 4, so 50 is never drawn; for 1 to 3 by 1 all three come up. For 10 to 14 by 10
  // the quotient is 0 and min itself remains.
  const Case cases[] = {{10, 50, 10, {10, 20, 30, 40}}, {7, 7, 1, {7}}, {10, 14, 10, {10}}, {1, 3, 1, {1, 2, 3}}};
  for (const Case& c : cases) {
    RewardInformation reward(ResourceType::Coins, c.min, c.max, c.step, 1);
    std::set<int> seen;
    // With at most four possible values, 200 draws practically always show each one, and the fixed
    // seed makes the run repeatable.
    for (int i = 0; i < 200; ++i) {
      reward.RecalculateResourceAmount();
      seen.insert(reward.ResourceAmount());
    }
    EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max << " by " << c.step;
  }
}

}  // namespace
}  // namespace korvath
