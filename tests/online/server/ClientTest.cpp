/*
 * Runs the game's server client against real HTTP exchanges on the loopback address and checks
 * both the answers and the effect on the local trophy count. In the usual setup a request leaves
 * through the client, reaches the Loopback thread, is translated for the LocalServer, and its
 * answer comes back to a callback while the test runs frames. Tests of broken servers point the
 * client at a Loopback of their own instead. Callbacks write into optionals on the test's stack,
 * so a test waits for them before it returns. Loopback's hit counter shows whether anything was
 * sent at all.
 */
#include "online/server/Client.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "core/data/GameDataResources.h"
#include "online/server/ServerFixture.h"
#include "online/sync/GameProgress.h"
#include "online/sync/ProgressSavingSystem.h"

namespace korvath {
namespace {

using testing::Loopback;

// The local server behind a real socket: every request reaches it through libcurl and the loopback port.
class ClientTest : public testing::ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    ASSERT_TRUE(_server.Open((_folder / "server.db").string()));
    // The server asks for the time through this lambda, so assigning _now moves the server's clock
    // without touching the game's.
    _server.SetClock([this] { return _now; });
    _server.SetObjectiveCount(3);
    // The handler runs on the loopback thread and reads _loopback itself. That works because no
    // request can arrive before the client is given the address below, by which time the pointer
    // is set.
    _loopback = std::make_unique<Loopback>([this](const httplib::Request& in, httplib::Response& out) {
      HttpRequest request;
      request.method = in.method == "POST" ? HttpRequest::Method::Post : HttpRequest::Method::Get;
      // Base() ends in a slash and the request path begins with one, so one of them is cut:
      // "/tracking/version" is appended as "tracking/version".
      request.url = _loopback->Base() + in.path.substr(1);
      request.body = in.body;
      bodies.push_back(in.body);
      const HttpResponse answer = _server.Handle(request);
      out.status = answer.status;
      out.set_content(answer.body, "application/json");
    });
    _server.SetRoutes(TheClient(), _loopback->Base());
    Client::SetServerAddressOverride(_loopback->Base());
  }
  void TearDown() override {
    // Destroying the loopback joins its thread. It has to come before the server closes, since the
    // handler calls into that server.
    _loopback.reset();
    _server.Close();
    ServerTest::TearDown();
  }

  template <class T>
  std::optional<T> Wait(std::optional<std::optional<T>>& slot) {
    // The outer optional says whether the callback has run, the inner one whether it brought a
    // model. A timeout fails the test here and then returns an empty inner value. The slot is left
    // as it was, so waiting again on an answered slot returns the same answer at once.
    FramesUntil([&] { return slot.has_value(); });
    EXPECT_TRUE(slot.has_value()) << "no answer";
    return slot.value_or(std::nullopt);
  }
  // Sends a fresh request for the full tournament information on each call, so a test can compare
  // the server's state before and after a step.
  std::optional<GetTournamentInfoResponseModel> Info() {
    std::optional<std::optional<GetTournamentInfoResponseModel>> got;
    TheClient().GetTournamentsInformation(true, [&](auto answer) { got = answer; });
    return Wait(got);
  }

  DateTime _now = DateTime::FromDate(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
  LocalServer _server;
  std::unique_ptr<Loopback> _loopback;
  std::vector<std::string> bodies;  // written by the server's thread, read after the answer arrived
};

TEST_F(ClientTest, ProgressIsKeptPerAccountAndANewAccountGetsAnEmptyCopy) {
  SignIn();
  GameProgress progress;
  std::optional<std::optional<SetGameProgressResponseModel>> saved;
  TheClient().SaveGameProgress("player-1", progress, [&](auto answer) { saved = answer; });
  ASSERT_TRUE(Wait(saved));
  EXPECT_TRUE(Wait(saved)->IsSucceeded);

  std::optional<std::optional<GetGameProgressResponseModel>> mine, theirs, nobody;
  TheClient().LoadGameProgress("player-1", [&](auto answer) { mine = answer; });
  TheClient().LoadGameProgress("player-2", [&](auto answer) { theirs = answer; });
  TheClient().LoadGameProgress(std::nullopt, [&](auto answer) { nobody = answer; });
  ASSERT_TRUE(Wait(mine) && Wait(theirs));
  EXPECT_TRUE(Wait(mine)->IsSucceeded);
  EXPECT_EQ(Wait(mine)->GameProgress, progress.ToByteArray());
  // An account without saved progress still gets a well-formed answer, with IsSucceeded false and
  // no bytes. That differs from the null id, which yields no model.
  EXPECT_FALSE(Wait(theirs)->IsSucceeded);
  EXPECT_EQ(Wait(theirs)->GameProgress, std::vector<uint8_t>());
  EXPECT_FALSE(Wait(nobody)) << "a null id is refused";
  ASSERT_EQ(TakeErrors().size(), 1u) << "one line for the refused load";
}

TEST_F(ClientTest, ASignedOutPlayerSeesTournamentsAsMinusOneAndCannotScore) {
  const auto info = Info();
  ASSERT_TRUE(info && info->CurrentTournament && info->PreviousTournament);
  // Signed out, the request carries the id "-1", and the answer still has both tournaments but no
  // place for the player in the current one.
  EXPECT_EQ(bodies.back(), R"({"Id":"-1","Full":true})");
  EXPECT_EQ(info->CurrentTournament->LeagueThresholds, (std::vector<int>{0, 5, 15, 30}));
  EXPECT_EQ(info->CurrentTournament->PlayerIndex, -1);
  EXPECT_LE(info->CurrentTournament->Results.size(), 40u);
  EXPECT_LT(info->CurrentTournament->ObjectiveId, 3);
  ASSERT_TRUE(info->LeagueRewards && info->TopResultData);
  EXPECT_EQ(info->LeagueRewards->size(), 3u);

  // The count is taken after Info(), so an unchanged value proves that neither call below reached
  // the server.
  const int hits = _loopback->hits;
  std::optional<bool> scored;
  TheClient().SetTournamentScore(info->CurrentTournament->TournamentId, 1, 5, [&](bool ok) { scored = ok; });
  // No frames run between the call and this check: a refusal for a missing sign-in calls back
  // inside the call itself.
  EXPECT_EQ(scored, false) << "at once";
  std::optional<std::optional<bool>> charged;
  TheClient().ChargeTrophies(1, [&](std::optional<bool> ok) { charged = ok; });
  EXPECT_EQ(charged, std::optional<bool>(false)) << "a present false";
  EXPECT_EQ(_loopback->hits, hits) << "nothing is sent";
  EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Failed to send tournament score: not logged in!",
                                                    "Failed to charge trophies: not logged in!"}));
}

TEST_F(ClientTest, AScoreCountsItsBestIsSettledOnceBoostedOnceAndChargedOnlyWhenCovered) {
  SignIn();
  const int tournament = Info()->CurrentTournament->TournamentId;
  // The higher score goes first, so a server that kept the latest score instead of the best would
  // show 12.
  for (int16_t score : {40, 12}) {
    std::optional<bool> scored;
    TheClient().SetTournamentScore(tournament, 2, score, [&](bool ok) { scored = ok; });
    FramesUntil([&] { return scored.has_value(); });
    EXPECT_EQ(scored, true);
  }
  auto info = Info();
  const TournamentPlayerData& current = *info->CurrentTournament;
  ASSERT_GE(current.PlayerIndex, 0);
  // PlayerIndex points into Results, while PlayerPosition counts from one. The index is checked
  // for -1 above because it is cast to an unsigned type here.
  EXPECT_EQ(current.Results[static_cast<size_t>(current.PlayerIndex)].Score, 40) << "the best score counts";
  EXPECT_EQ(current.Results[static_cast<size_t>(current.PlayerIndex)].CharacterId, 2);
  EXPECT_GE(current.PlayerPosition, 1);
  EXPECT_LE(current.PlayerPosition, 10) << "the place within the league";
  EXPECT_EQ(info->TotalTrophies, 0);

  // One minute past the finish the tournament becomes the previous one and its reward is paid into
  // the trophies. Info() is asked twice to show that reading the result again does not pay again.
  _now = current.FinishDateTime.AddSeconds(60);
  info = Info();
  ASSERT_TRUE(info && info->PreviousTournament);
  EXPECT_EQ(info->PreviousTournament->TournamentId, tournament);
  const int reward = info->PreviousTournament->PlayerReward;
  EXPECT_GT(reward, 0);
  EXPECT_EQ(info->TotalTrophies, reward);
  EXPECT_EQ(Info()->TotalTrophies, reward) << "settled once";

  // The second request gets the same doubled reward as the first. With a reward of 50, both
  // answers say 100 and the balance ends at 100, not 150 or 200.
  for (int round = 0; round < 2; ++round) {
    std::optional<std::optional<DoubleRewardResponseModel>> boosted;
    TheClient().DoubleReward(tournament, [&](auto answer) { boosted = answer; });
    const auto answer = Wait(boosted);
    ASSERT_TRUE(answer && answer->TournamentPlayerData);
    EXPECT_TRUE(answer->TournamentPlayerData->HasBooster);
    EXPECT_EQ(answer->TournamentPlayerData->PlayerReward, 2 * reward);
  }
  EXPECT_EQ(Info()->TotalTrophies, 2 * reward) << "a booster doubles once";

  std::optional<std::optional<bool>> charged;
  // One trophy more than the balance is refused, and the refusal still brings the local count in
  // line with the server. Charging half the balance then succeeds and leaves the other half: of
  // 100, 101 is refused and 50 leaves 50.
  TheClient().ChargeTrophies(2 * reward + 1, [&](std::optional<bool> ok) { charged = ok; });
  FramesUntil([&] { return charged.has_value(); });
  EXPECT_EQ(charged, std::optional<bool>(false));
  EXPECT_EQ(GameData::Resources::Trophies().Value().Decoded(), 2 * reward) << "the server's balance is taken";
  charged.reset();
  TheClient().ChargeTrophies(reward, [&](std::optional<bool> ok) { charged = ok; });
  FramesUntil([&] { return charged.has_value(); });
  EXPECT_EQ(charged, std::optional<bool>(true));
  EXPECT_EQ(GameData::Resources::Trophies().Value().Decoded(), reward);
}

// Servers that fail in each way a network can: none of them stalls a frame, takes trophies or hands over a model.
TEST_F(ClientTest, ADownSlowBrokenOrCutServerNeverStallsAFrameAndChangesNothing) {
  SignIn();
  // A loopback is opened and closed again just to obtain a port on which nothing listens any more.
  int deadPort = 0;
  {
    Loopback gone([](const httplib::Request&, httplib::Response&) {});
    deadPort = gone.port;
  }
  struct Case {
    const char* name;
    Loopback::Answer answer;
  };
  const Case cases[] = {
      {"500", [](const httplib::Request&, httplib::Response& out) { out.status = 500; }},
      {"garbage", [](const httplib::Request&, httplib::Response& out) { out.set_content("<html>oops", "text/html"); }},
      {"a wrong member",
       [](const httplib::Request&, httplib::Response& out) { out.set_content(R"({"Result":true,"X":1})", "a/b"); }},
      {"half a body",
       [](const httplib::Request&, httplib::Response& out) {
         // The header promises 200 bytes but only 37 are written before the provider gives up, so
         // the client sees a body that ends early.
         out.set_content_provider(200, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
           sink.write(R"({"Result":true,"TotalTrophiesCount":9)", 37);
           return false;  // the connection drops mid-body
         });
       }},
      {"slow",
       [](const httplib::Request&, httplib::Response& out) {
         // Loopback answers one request at a time, so the two requests of a check take about 1.4
         // seconds together. That is within the five seconds FramesUntil allows.
         std::this_thread::sleep_for(std::chrono::milliseconds(700));
         out.set_content(R"({"Result":true,"TotalTrophiesCount":0})", "application/json");
       }},
  };
  GameData::Resources::Trophies().SetValue(7);
  // Sends a charge and a tournament query to one address, then checks that both callbacks ran and
  // that no frame took 50 ms or longer. Starting from 7 trophies, a failed charge leaves 7.
  const auto check = [&](const std::string& base, const char* name) {
    SCOPED_TRACE(name);
    Client::SetServerAddressOverride(base);
    std::optional<std::optional<bool>> charged;
    std::optional<std::optional<GetTournamentInfoResponseModel>> info;
    TheClient().ChargeTrophies(5, [&](std::optional<bool> ok) { charged = ok; });
    TheClient().GetTournamentsInformation(true, [&](auto answer) { info = answer; });
    const double longest = FramesUntil([&] { return charged && info; });
    EXPECT_LT(longest, 0.05) << "a frame waited for the network";
    ASSERT_TRUE(charged && info);
    const bool slow = std::string_view(name) == "slow";
    // The slow server is the one case whose charge succeeds, and its count of 0 replaces the local
    // 7 instead of 5 being subtracted. The same body is no tournament answer, so info stays empty
    // there too.
    EXPECT_EQ(*charged, slow ? std::optional<bool>(true) : std::nullopt);
    EXPECT_EQ(info->has_value(), false);
    EXPECT_EQ(GameData::Resources::Trophies().Value().Decoded(), slow ? 0 : 7);
    TakeErrors();
    // Puts the count back for the next case, as the slow one leaves 0.
    GameData::Resources::Trophies().SetValue(7);
  };
  check(fmt::format("http://127.0.0.1:{}/", deadPort), "down");
  for (const Case& c : cases) {
    Loopback server(c.answer);
    check(server.Base(), c.name);
  }
}

TEST_F(ClientTest, AFailedExchangeLogsOneLineNamingTheFullAddress) {
  Loopback server([](const httplib::Request&, httplib::Response& out) {
    out.status = 500;
    out.set_content("broken", "text/plain");
  });
  Client::SetServerAddressOverride(server.Base());
  std::optional<std::optional<CheckVersionResponseModel>> answer;
  TheClient().CheckVersion("1.0", [&](auto reply) { answer = reply; });
  FramesUntil([&] { return answer.has_value(); });
  const auto lines = TakeErrors();
  // A failed exchange must not be logged at several levels: the one line holds both the full
  // address and the body the server sent.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("on the route '" + server.Base() + "tracking/version'"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("Detailed text: 'broken'"), std::string::npos) << lines[0];
}

TEST_F(ClientTest, ARerouteIsTakenOnlyAsAnHttpAddressAndAnEmptyAnswerIsAskedAgain) {
  std::vector<std::string> answers = {"", "https://elsewhere.example/api/", "ftp://elsewhere/"};
  // The loopback thread advances this while the test thread polls it, hence the atomic. The index
  // is capped, so requests after the third keep getting the last answer.
  std::atomic<size_t> next = 0;
  Loopback server([&](const httplib::Request&, httplib::Response& out) {
    out.set_content(answers[std::min(next++, answers.size() - 1)], "text/plain");
  });
  Client::SetServerAddressOverride(server.Base());
  std::optional<bool> taken;
  TheClient().CheckRoute([&](bool flag) { taken = flag; });
  FramesUntil([&] { return next >= 1; });
  EXPECT_FALSE(taken) << "an empty answer keeps the check going";
  Frames(5 * 60 + 1);  // five seconds of game time to the next try
  FramesUntil([&] { return taken.has_value(); });
  EXPECT_EQ(taken, true);
  EXPECT_EQ(TheClient().ServerAddress(), "https://elsewhere.example/api/");

  taken.reset();
  // Starting a check drops the address taken earlier before any answer arrives. The ftp answer is
  // then refused, so the client stays on the address it started from.
  TheClient().CheckRoute([&](bool flag) { taken = flag; });
  EXPECT_EQ(TheClient().ServerAddress(), server.Base()) << "the check itself goes to the authored address";
  FramesUntil([&] { return taken.has_value(); });
  EXPECT_EQ(taken, false);
  EXPECT_EQ(TheClient().ServerAddress(), server.Base());
}

// The cloud copy is loaded and saved only under a signed-in account: signed out, nothing goes out under a null id.
TEST_F(ClientTest, TheCloudCopyIsReachedOnlyWhileSignedIn) {
  SocialProgressSavingSystem storage;
  // Runs a load and a save together and reports three things: whether the load succeeded, whether
  // it brought a copy, and whether the save succeeded.
  const auto exchange = [&] {
    std::optional<bool> loaded, saved;
    std::optional<GameProgress> copy;
    storage.Load([&](bool ok, std::optional<GameProgress> progress) { loaded = ok, copy = std::move(progress); });
    storage.Save(GameProgress::Empty(), [&](bool ok) { saved = ok; });
    FramesUntil([&] { return loaded && saved; });
    return std::tuple(loaded, copy.has_value(), saved);
  };
  const int hits = _loopback->hits;
  EXPECT_EQ(exchange(), std::tuple(std::optional(false), false, std::optional(false)));
  EXPECT_EQ(_loopback->hits, hits) << "nothing is sent";
  EXPECT_TRUE(TakeErrors().empty());

  SignIn();
  EXPECT_EQ(exchange(), std::tuple(std::optional(true), true, std::optional(true)));
  // Two more hits: one for the load and one for the save.
  EXPECT_EQ(_loopback->hits, hits + 2);
}

}  // namespace
}  // namespace korvath
