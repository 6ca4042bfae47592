/*
 * Checks how tournament answers are taken in, when the local score is kept or cleared, and how
 * scores and booster requests reach the server. Answers are either passed straight to the manager
 * or served by a loopback server, which records each request as its path and body. Sending takes
 * several frames, so tests run FramesUntil before reading `requests` or a callback's result. The
 * current and previous tournaments are shared static data, which SetUp empties before it creates
 * the manager.
 */
#include "progression/tournaments/TournamentManager.h"

#include <gtest/gtest.h>

#include "core/data/GameDataResources.h"
#include "core/data/GameDataTournaments.h"
#include "online/server/ServerFixture.h"
#include "platform/time/DeviceClock.h"

namespace korvath {
namespace {

using testing::Loopback;

// The manager with the client's requests going to a loopback server that records them and answers `reply`.
class TournamentManagerTest : public testing::ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // The handler reads `reply` when a request comes in, so a test can change the answer after the
    // server has started.
    _server = std::make_unique<Loopback>([this](const httplib::Request& in, httplib::Response& out) {
      requests.push_back(in.path + " " + in.body);
      out.set_content(reply, "application/json");
    });
    Client::SetServerAddressOverride(_server->Base());
    GameData::Tournaments::SetCurrent(std::nullopt);
    GameData::Tournaments::SetPrevious(std::nullopt);
    _manager = &GameObject::Create("TournamentManager").AddComponent<TournamentManager>();
  }
  void TearDown() override {
    // The server's handler uses `requests` and `reply`, which are declared after `_server` and so
    // would be destroyed before it. Ending the server here makes sure no request reaches them once
    // they are gone.
    _server.reset();
    ServerTest::TearDown();
  }

  // A negative `hoursLeft` gives a tournament that has already finished. The finish is counted
  // from the device's clock and marked as UTC.
  static TournamentPlayerData Tournament(int id, int objective, double hoursLeft = 24) {
    TournamentPlayerData data;
    data.TournamentId = id;
    data.ObjectiveId = objective;
    data.FinishDateTime = DateTime(DeviceClock::UtcNow().AddHours(hoursLeft).TicksCount(), DateTimeKind::Utc);
    data.LeagueThresholds = {0, 5, 15, 30};
    return data;
  }
  // The previous tournament gets the id one lower and a finish 24 hours ago, so current 7 comes
  // with previous 6. A test that needs an incomplete answer removes it afterwards.
  static GetTournamentInfoResponseModel Answer(TournamentPlayerData current, int trophies = 3) {
    GetTournamentInfoResponseModel answer;
    answer.CurrentTournament = std::move(current);
    answer.PreviousTournament = Tournament(current.TournamentId - 1, 0, -24);
    answer.TotalTrophies = trophies;
    return answer;
  }
  void Score(int points) { GameData::Tournaments::SetLocalScore(points); }

  // Belongs to the game object made in SetUp, so the fixture does not delete it.
  TournamentManager* _manager = nullptr;
  std::unique_ptr<Loopback> _server;
  std::string reply = "OK";
  std::vector<std::string> requests;
};

TEST_F(TournamentManagerTest, ANewTournamentOrObjectiveClearsTheLocalScoreAndTheSameOneKeepsIt) {
  int updates = 0;
  struct Counter {
    int* n;
    void Raised() { ++*n; }
  } counter{&updates};
  // Counts accepted answers: the four calls up to id 8 raise it to 4, and the two refused ones at
  // the end must leave it there.
  TournamentManager::DataUpdated.Add(&counter, &Counter::Raised);

  _manager->OnTournamentsInformationReceived(Answer(Tournament(7, 0)));
  EXPECT_EQ(GameData::Tournaments::Current()->TournamentId, 7);
  EXPECT_EQ(GameData::Resources::Trophies().Value().Decoded(), 3);
  Score(4);
  _manager->OnTournamentsInformationReceived(Answer(Tournament(7, 0), 5));
  EXPECT_EQ(GameData::Tournaments::LocalScore().Decoded(), 4) << "same tournament, same objective";
  _manager->OnTournamentsInformationReceived(Answer(Tournament(7, 1)));
  EXPECT_EQ(GameData::Tournaments::LocalScore().Decoded(), 0) << "a new objective";
  Score(4);
  _manager->OnTournamentsInformationReceived(Answer(Tournament(8, 1)));
  EXPECT_EQ(GameData::Tournaments::LocalScore().Decoded(), 0) << "a new tournament";
  EXPECT_EQ(updates, 4);

  // Already over by the device's clock, or with no previous tournament anywhere: nothing is taken.
  GameData::Tournaments::SetPrevious(std::nullopt);
  // The stored previous tournament was cleared just before, so neither the answer nor the store
  // has one. The answer with id 10 does bring a previous tournament and is refused only for having
  // finished an hour ago, so id 8 stays.
  GetTournamentInfoResponseModel incomplete = Answer(Tournament(9, 0));
  incomplete.PreviousTournament.reset();
  _manager->OnTournamentsInformationReceived(incomplete);
  _manager->OnTournamentsInformationReceived(Answer(Tournament(10, 0, -1)));
  EXPECT_EQ(GameData::Tournaments::Current()->TournamentId, 8);
  EXPECT_EQ(updates, 4);
  // The event is static and `counter` is a local, so leaving it attached would let a later update
  // call into a dead object.
  TournamentManager::DataUpdated.Remove(&counter, &Counter::Raised);
}

TEST_F(TournamentManagerTest, AnUnknownObjectiveCountsNothingAndStartsTheScoreAgain) {
  _manager->OnTournamentsInformationReceived(Answer(Tournament(7, 0)));
  Score(6);
  // Objectives run from 0 to 3, so 99 is reported as an error. The score of 6 belonged to the
  // earlier objective and must not carry over, and with no new data flagged there is nothing to
  // upload.
  _manager->OnTournamentsInformationReceived(Answer(Tournament(8, 99)));
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"ObjectiveId 99 is out boundaries [0-3]"});
  EXPECT_EQ(GameData::Tournaments::LocalScore().Decoded(), 0) << "the old score is dropped";
  EXPECT_FALSE(_manager->HasNewData());
}

TEST_F(TournamentManagerTest, AScoreAbove16BitsUploadsClampedAndAFailedUploadIsFlaggedAgain) {
  SignIn();
  _manager->OnTournamentsInformationReceived(Answer(Tournament(7, 0)));
  Score(40000);
  _manager->SetHasNewData(true);
  Frames(1);
  FramesUntil([&] { return !requests.empty(); });
  ASSERT_EQ(requests.size(), 1u);
  // The 40000 does not fit a signed 16-bit number, whose largest value is 32767; what goes out is
  // 32766.
  EXPECT_EQ(requests[0], R"(/tournaments/score {"Id":"player-1","TournamentId":7,"CharacterId":0,"Score":32766})");
  EXPECT_FALSE(_manager->HasNewData());

  SignInStandIn::SignOut();
  _manager->SetHasNewData(true);
  // Allows 1802 frames for the next attempt, where the first upload needed only one to be started.
  // The single error below shows that the refused upload was tried once in that time.
  Frames(30 * 60 + 2);
  EXPECT_TRUE(_manager->HasNewData()) << "refused for want of sign-in: flagged again";
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Failed to send tournament score: not logged in!"});
}

TEST_F(TournamentManagerTest, ABoosterWithoutAPreviousTournamentOrWithoutPlayerDataFails) {
  SignIn();
  // Starts empty so that "not called yet" differs from "called with false".
  std::optional<bool> result;
  // Signed in, so the missing tournament alone causes the failure. The callback has run by the
  // time the call returns, and no request is sent.
  _manager->TryToDoubleReward([&](bool ok) { result = ok; });
  EXPECT_EQ(result, false) << "rolled over: no previous tournament any more";
  EXPECT_TRUE(requests.empty());

  GameData::Tournaments::SetPrevious(Tournament(6, 0, -24));
  reply = R"({"TournamentPlayerData":null})";
  // Emptied again, or FramesUntil would stop at once on the result of the first call.
  result.reset();
  _manager->TryToDoubleReward([&](bool ok) { result = ok; });
  FramesUntil([&] { return result.has_value(); });
  EXPECT_EQ(result, false);
  EXPECT_FALSE(GameData::Tournaments::Previous()->HasBooster);
}

TEST_F(TournamentManagerTest, ATournamentPastItsFinishIsDroppedAndTheNextOneAskedFor) {
  // 0.0001 hours is 0.36 seconds: long enough for the answer to be accepted as still running, and
  // over once the 400 milliseconds below have passed.
  _manager->OnTournamentsInformationReceived(Answer(Tournament(7, 0, 0.0001)));
  ASSERT_TRUE(GameData::Tournaments::Current());
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  Frames(1);
  EXPECT_FALSE(GameData::Tournaments::Current());
  EXPECT_FALSE(GameData::Tournaments::Previous());
  FramesUntil([&] { return !requests.empty(); });
  ASSERT_FALSE(requests.empty());
  // Nobody has signed in here, so the request carries -1 as the player's id.
  EXPECT_EQ(requests[0], R"(/tournaments/info {"Id":"-1","Full":true})");
}

}  // namespace
}  // namespace korvath
