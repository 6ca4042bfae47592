/*
 * Checks the life of daily quests: how a model counts kills and stores its progress, and how the
 * manager fills, empties and refills its three slots. The game side is played by hand, with Round
 * and Kill raising the static round and death events that models and manager listen to. Test
 * bodies run inside Launch, so class-wide state starts afresh there while stored data carries over
 * to a later Launch of the same test. Models work without a manager, which is why the first tests
 * build them directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/StoreFixture.h"
#include "core/data/GameData.h"
#include "core/data/GameDataQuests.h"
#include "core/data/GameDataStorage.h"
#include "core/settings/GameSettings.h"
#include "enemies/Monster.h"
#include "level/WorldName.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/time/TrustedClock.h"
#include "progression/quests/QuestData.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsDescriptions.h"
#include "progression/quests/QuestsManager.h"
#include "round/Frames.h"
#include "round/GameController.h"

namespace korvath {
namespace {

// Quest 0 of the authored table is "defeat 20 orcs". Each case is one or more launches in child processes, as
// the stored game data and the manager keep their state class-wide.
constexpr int kOrcsQuest = 0;
// Has to agree with the amount quest 0 asks for in the authored table, since the expected clamped
// counts are built on it.
constexpr int kOrcsRequired = 20;

// Its helpers are static, so the Launch bodies can use them without capturing the fixture.
class QuestsTest : public StoreFixture {
 protected:
  // Made on first use and kept for the rest of the process, so all kills in one launch name the
  // same monster. Being created inside the child process, it is never shared between launches.
  static Monster& Orc() {
    static Monster* orc = &GameObject::Create("Orc").AddComponent<Monster>();
    return *orc;
  }
  // Only raises the event and does not look at whether a round is running, so a test can also kill
  // between rounds and expect nothing to be counted.
  static void Kill(int count) {
    for (int i = 0; i < count; ++i) Monster::Died.Invoke(Orc(), nullptr, DeathType::Sword);
  }
  // The flag goes up before the start event and comes down after the end event, so listeners to
  // either one see a game in progress.
  static void Round(int kills) {
    GameController::isGameStarted = true;
    GameController::RoundStarted.Invoke();
    Kill(kills);
    GameController::RoundFinished.Invoke();
    GameController::isGameStarted = false;
  }
  // The scene's manager: three slots, three hours' wait, available from the third round. A second one in the scene
  // takes itself out at once, as the singleton does, so nothing here holds on to the one made.
  static void Manager() {
    // The session number is read from the settings, so a test sets it before calling this if
    // quests are to be ready. The frame at the end gives the new manager one pass before the test
    // looks at the slots.
    ContentErrors faults;
    GameObject* made = Templates::Define("test/quests", R"(<object name="QuestsManager">
  <QuestsManager _maxQuestsCount="3" _hoursBetweenQuests="3" _requiredSessionNumber="3"/></object>)",
                                         faults);
    EXPECT_TRUE(faults.All().empty());
    Instantiate(*made);
    Frames(1);
  }
  // Reads the stored id, not the manager's model; -1 marks an empty slot.
  static int Slot(int index) { return GameData::Quests::GetQuestId(index); }
};

TEST_F(QuestsTest, AModelCountsInRoundsUpToItsRequirementAndIsCompleteOnlyAtTheRoundsEnd) {
  Launch([] {
    QuestModel model(kOrcsQuest);
    EXPECT_EQ(GameData::Quests::GetModelProgressCounter(kOrcsQuest), 0) << "a new quest stores 0 at once";
    Kill(3);
    EXPECT_EQ(model.Counter().Decoded(), 0) << "nothing counts between rounds";
    GameController::RoundStarted.Invoke();
    GameController::RoundStarted.Invoke();  // a second start without an end must not count twice
    // 25 kills against a requirement of 20 leave the counter at 20. The 3 kills made before the
    // round play no part.
    Kill(kOrcsRequired + 5);
    EXPECT_EQ(model.Counter().Decoded(), kOrcsRequired);
    EXPECT_TRUE(model.IsUpdated());
    EXPECT_FALSE(model.IsComplete()) << "decided at the round's end";
    EXPECT_EQ(GameData::Quests::GetModelProgressCounter(kOrcsQuest), 0) << "stored only at the round's end";
    GameController::RoundFinished.Invoke();
    EXPECT_TRUE(model.IsComplete());
    EXPECT_EQ(GameData::Quests::GetModelProgressCounter(kOrcsQuest), kOrcsRequired);
    GameController::RoundStarted.Invoke();
    Kill(1);
    EXPECT_FALSE(model.IsUpdated()) << "a full count does not move";
    GameController::RoundFinished.Invoke();
  });
}

TEST_F(QuestsTest, AStoredCountAboveTheRequirementIsClampedAndAPurchaseCompletesAtOnce) {
  Launch([] {
    // A stored 22 is above the required 20. Building the model both completes it and writes the
    // corrected 20 back, without waiting for a round.
    GameData::Quests::SetModelProgressCounter(kOrcsQuest, kOrcsRequired + 2);
    QuestModel over(kOrcsQuest);
    EXPECT_TRUE(over.IsComplete());
    EXPECT_EQ(GameData::Quests::GetModelProgressCounter(kOrcsQuest), kOrcsRequired);
    over.Clear();
    // The key ends in the quest's id, here 0. Clearing has to remove it entirely, because the next
    // model takes up whatever count is stored.
    EXPECT_FALSE(GameData::Storage::HasKey("DailyQuestProgressCounter0"));
    QuestModel fresh(kOrcsQuest);
    Round(7);
    EXPECT_EQ(fresh.Counter().Decoded(), 7) << "a cleared quest starts again from 0";
    // From 7 of 20 the purchase goes straight to 20 and is stored at once, unlike kills, which are
    // stored when the round ends.
    fresh.PurchaseQuest();
    EXPECT_TRUE(fresh.IsComplete());
    EXPECT_EQ(GameData::Quests::GetModelProgressCounter(kOrcsQuest), kOrcsRequired);
  });
}

TEST_F(QuestsTest, UnknownIdsGiveInertModelsAndTheTutorialsIdResolves) {
  Launch([] {
    const int length = static_cast<int>(QuestsDescriptions::Instance()->Data().size());
    EXPECT_NE(QuestModel(QuestsDescriptions::_tutorialQuestId).Description(), nullptr);
    // The two ids lie directly outside the table, whose valid positions run from 0 to length - 1.
    // Such a model must survive a whole round without a description to read.
    for (int id : {-1, length}) {
      QuestModel inert(id);
      EXPECT_EQ(inert.Description(), nullptr);
      Round(5);
      EXPECT_EQ(inert.Counter().Decoded(), 0);
    }
  });
}

TEST_F(QuestsTest, QuestsComeAtTheEndOfTheRoundThatMakesThemAvailableTheTutorialsFirst) {
  Launch([] {
    GameSettings::SetGameSessionsAmount(2);
    Manager();
    EXPECT_FALSE(QuestsManager::IsInitialized());
    GameSettings::SetGameSessionsAmount(3);
    // Round is not used here because the expectations fall between the start and the end of the
    // round.
    GameController::isGameStarted = true;
    GameController::RoundStarted.Invoke();
    // Starting the third round already writes the tutorial's id to slot 0, but the models follow
    // only at the end, so the 3 kills below go uncounted.
    EXPECT_EQ(Slot(0), QuestsDescriptions::_tutorialQuestId);
    EXPECT_FALSE(QuestsManager::IsInitialized()) << "built when this round ends";
    Kill(3);
    GameController::RoundFinished.Invoke();
    GameController::isGameStarted = false;
    ASSERT_TRUE(QuestsManager::IsInitialized());
    ASSERT_EQ(QuestsManager::QuestsModels().size(), 3u);
    EXPECT_EQ(QuestsManager::QuestsModels()[0]->QuestId(), QuestsDescriptions::_tutorialQuestId);
    EXPECT_EQ(QuestsManager::QuestsModels()[0]->Counter().Decoded(), 0) << "counting starts with the next round";
    EXPECT_NE(Slot(1), -1);
    EXPECT_NE(Slot(2), -1);
    EXPECT_NE(Slot(1), Slot(2));
    EXPECT_TRUE(GameData::Quests::HasUnreviewedQuests());
  });
  // The next launch builds the same slots at start, once, however many managers the scene makes.
  Launch([] {
    // Read before any manager exists, so it is the id the first launch stored; the manager must
    // take it up and not draw another.
    const int first = Slot(1);
    Manager();
    Manager();
    Frames(2);
    ASSERT_EQ(QuestsManager::QuestsModels().size(), 3u);
    EXPECT_EQ(Slot(1), first);
    // With two managers both counting, 3 kills would give 6.
    Round(3);
    EXPECT_EQ(QuestsManager::QuestsModels()[0]->Counter().Decoded(), 3) << "each kill counted once";
    QuestsManager::Instance().Initialize();
    EXPECT_EQ(QuestsManager::QuestsModels().size(), 3u) << "built once";
  });
}

TEST_F(QuestsTest, AFinishedQuestEmptiesItsSlotForItsWaitThenTheSlotDrawsAgain) {
  Launch([] {
    GameSettings::SetGameSessionsAmount(3);
    GameData::SetIsQuestsTutorialComplete(true);
    Manager();
    EXPECT_NE(Slot(0), QuestsDescriptions::_tutorialQuestId) << "no tutorial quest once its tutorial is done";
    const int finished = Slot(0);
    // Emptying a slot does three things together: the stored id becomes -1, the model becomes null
    // and the time for the next draw is set three hours ahead. Code that walks the models
    // therefore has to expect null entries.
    QuestsManager::FinilizeQuest(0);
    EXPECT_EQ(Slot(0), -1);
    EXPECT_EQ(QuestsManager::QuestsModels()[0], nullptr);
    const double wait = DateTime::TotalSeconds(GameData::Quests::GetNextQuestDateTime(0) - TrustedClock::Now());
    EXPECT_NEAR(wait, 3 * 3600, 5);
    Frames(3);
    EXPECT_EQ(Slot(0), -1) << "still waiting";
    // Moves the stored due time one second into the past instead of waiting three hours; the next
    // frame then fills the slot.
    GameData::Quests::SetNextQuestDateTime(0, TrustedClock::Now().AddSeconds(-1));
    Frames(1);
    ASSERT_NE(QuestsManager::QuestsModels()[0], nullptr);
    EXPECT_NE(Slot(0), finished) << "a quest is not drawn again while unused ones are left";
    // The second call meets a slot the first has already emptied and must do no harm.
    QuestsManager::FinilizeQuest(0);
    QuestsManager::FinilizeQuest(0);
  });
  EXPECT_EQ(errors.size(), 0u);
}

TEST_F(QuestsTest, DiscardDrawsANewQuestAtOnceAndDropsTheOldCount) {
  Launch([] {
    GameSettings::SetGameSessionsAmount(3);
    GameData::SetIsQuestsTutorialComplete(true);
    Manager();
    Round(2);
    // The id is kept because the slot holds another one after Discard, and the old count can only
    // be looked up by the old id.
    const int old = Slot(1);
    EXPECT_TRUE(QuestsManager::Discard(1));
    // No frame runs in between, so the replacement is drawn inside the call, without the three
    // hours' wait a finished quest leaves.
    EXPECT_NE(Slot(1), old);
    EXPECT_FALSE(GameData::Storage::HasKey("DailyQuestProgressCounter" + std::to_string(old)));
    EXPECT_EQ(QuestsManager::QuestsModels()[1]->Counter().Decoded(), 0);
  });
}

}  // namespace
}  // namespace korvath
