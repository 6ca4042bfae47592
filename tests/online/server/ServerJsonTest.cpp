#include "online/server/ServerJson.h"

#include "core/ExtentionMethods.h"
#include "online/server/ServerModels.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace korvath {
namespace {

// A name is quoted into a request as it stands: every byte sequence must give JSON the server can read, with
// what is no character shown as the replacement character.
TEST(ServerJsonTest, QuotingAnyBytesGivesAJsonString) {
  struct Case {
    std::string_view bytes, quoted;
  } cases[] = {
      {"Ada \"x\"\\", R"("Ada \"x\"\\")"},
      {"caf\xC3\xA9", R"("caf\u00E9")"},
      {"\xF0\x9F\x90\x89", R"("\uD83D\uDC09")"},  // past the first plane: two units
      {"\xED\xA0\x80", R"("\uFFFD")"},            // an encoded surrogate
      {"\xF7\x9E\x9E\x9E", R"("\uFFFD")"},        // past the last code point
      {"\xC0\xAF", R"("\uFFFD")"},                // an overlong slash
      {"\xE2\x82", R"("\uFFFD\uFFFD")"},          // cut short
  };
  for (const Case& c : cases) {
    const std::string quoted = JsonWriter::Quote(c.bytes);
    EXPECT_EQ(quoted, c.quoted);
    const auto parsed = JsonReader::Parse(quoted);
    ASSERT_TRUE(parsed && parsed->is_string()) << quoted;
  }
}

// A tournament whose player index lies past its results is still a tournament: its player just has no entry.
TEST(ServerJsonTest, APlayerIndexPastTheResultsKeepsTheTournamentWithNoEntry) {
  GetTournamentInfoResponseModel answer;
  TournamentPlayerData tournament;
  tournament.TournamentId = 54;
  tournament.LeagueThresholds = {0, 100, 200, 300};
  tournament.Results = {TournamentPlayerResult{"Ada", 1, 250}};
  tournament.PlayerIndex = 3;
  answer.CurrentTournament = tournament;
  const auto read = GetTournamentInfoResponseModel::FromJson(answer.ToJson());
  ASSERT_TRUE(read && read->CurrentTournament);
  EXPECT_EQ(read->CurrentTournament->TournamentId, 54);
  EXPECT_EQ(ExtentionMethods::GetPlayerLeagueIndex(*read->CurrentTournament), 0);
  EXPECT_EQ(ExtentionMethods::GetLeagueResultsStarter(*read->CurrentTournament, 0), 1);
}

// An answer its readers could not walk safely is no answer at all; the well-formed one beside them reads.
TEST(ServerJsonTest, ATournamentAnswerMissingWhatItsReadersIndexIsUnreadable) {
  const std::string row = R"({"Username":"Ada","CharacterId":1,"Score":7})";
  const auto answer = [&](std::string_view thresholds, std::string_view results, std::string_view top) {
    return fmt::format(R"({{"CurrentTournament":{{"TournamentId":5,"ObjectiveId":0,)"
                       R"("FinishDateTime":"2026-03-01T12:00:00","LeagueThresholds":{},"Results":{},)"
                       R"("PlayerIndex":0,"PlayerPosition":1,"PlayerReward":0,"HasBooster":false}},)"
                       R"("TopResultData":{},"TotalTrophies":0}})",
                       thresholds, results, top);
  };
  ASSERT_TRUE(GetTournamentInfoResponseModel::FromJson(answer("[0,5,15,30]", "[" + row + "]", "[2,1]")));
  const std::string cases[] = {
      answer("[0,5,15,30]", "null", "[2,1]"),        answer("[0,5,15,30]", "[" + row + ",null]", "[2,1]"),
      answer("[0,5,15]", "[" + row + "]", "[2,1]"),  answer("null", "[" + row + "]", "[2,1]"),
      answer("[0,5,15,30]", "[" + row + "]", "[2]"),
  };
  for (const std::string& text : cases) EXPECT_FALSE(GetTournamentInfoResponseModel::FromJson(text)) << text;
  EXPECT_FALSE(DoubleRewardResponseModel::FromJson(R"({"TournamentPlayerData":{"TournamentId":5,"Results":null}})"));
}

}  // namespace
}  // namespace korvath
