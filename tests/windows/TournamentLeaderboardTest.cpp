/*
 * Shows made-up tournament results on a leaderboard and compares the visible rows as short
 * strings. Data() builds the results in falling order of score with the player's index and place,
 * Display() gets them with a league number, and Shown() reads the active rows back, with a star on
 * a row marked as the user's. A test keeps one board through several Display() calls, so rows left
 * over from the call before are covered too.
 */
#include "windows/tournaments/TournamentLeaderboard.h"

#include <gtest/gtest.h>

#include "core/StoreFixture.h"
#include "platform/canvas/Label.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/GameObject.h"

namespace korvath {
namespace {

// The leaderboard over a row template of plain labels; each case runs in a launch of its own.
class TournamentLeaderboardTest : public StoreFixture {
 protected:
  static TournamentLeaderboard& Board() {
    ContentErrors faults;
    // Place must stay the first label in the row: Shown() reads the first Label it finds among the
    // children.
    Templates::Define("test/record", R"(<object name="Row">
  <TournamentLeaderboardRecord _background="./Highlight" _positionLabel="./Place" _nicknameLabel="./Name"
                               _scoresLabel="./Score" _avatarImage="./Helmet"/>
  <object name="Highlight" active="false"/>
  <object name="Place"><Label/></object>
  <object name="Name"><Label/></object>
  <object name="Score"><Label/></object>
  <object name="Helmet"><CanvasImage/></object>
</object>)",
                      faults);
    GameObject* board = Templates::Define("test/board", R"(<object name="Board">
  <TournamentLeaderboard _container="." _recordTemplate="test/record"/>
</object>)",
                                          faults);
    EXPECT_TRUE(faults.All().empty());
    return *Instantiate(*board).GetComponent<TournamentLeaderboard>();
  }

  // `above` results of the gold league (score 40), then `inLeague` of the silver one (score 20 down to ...).
  static TournamentPlayerData Data(int above, int inLeague, int playerRow, int playerPosition) {
    TournamentPlayerData data;
    // League n starts at entry n + 1: league 1, the silver one, covers scores from 15 to 29,
    // league 2 starts at 30, and league -1 holds scores below 5.
    data.LeagueThresholds = {0, 5, 15, 30};
    for (int i = 0; i < above; ++i) data.Results.push_back({"gold", 0, 40});
    for (int i = 0; i < inLeague; ++i) data.Results.push_back({"silver", 0, static_cast<int16_t>(29 - i)});
    // The index counts from the start of Results, so row 6 of the league after five gold rows
    // gives 11.
    data.PlayerIndex = playerRow < 0 ? -1 : above + playerRow;
    data.PlayerPosition = playerPosition;
    return data;
  }

  static std::vector<std::string> Shown(const TournamentLeaderboard& board) {
    std::vector<std::string> rows;
    for (const auto& row : board.Records())
      if (row->GetGameObject().ActiveSelf())
        rows.push_back(row->GetGameObject().GetComponentInChildren<Label>()->Text() + (row->IsUserRecord() ? "*" : ""));
    return rows;
  }
};

TEST_F(TournamentLeaderboardTest, BeyondTheTenthPlaceTheRowsFollowThePlayerWithinHisOwnLeague) {
  Launch([] {
    TournamentLeaderboard& board = Board();
    // The player's league starts after five rows of the gold league: his place counts from its own start.
    board.Display(Data(5, 10, 6, 57), 1);
    // From the fourth row on, a place is the player's place plus the row's distance from him: row
    // index 3 gives 57 + 3 - 6 = 54 and row index 9 gives 60.
    EXPECT_EQ(Shown(board), (std::vector<std::string>{"1", "2", "3", "54", "55", "56", "57*", "58", "59", "60"}));
    board.Display(Data(0, 10, 6, 57), 1);
    EXPECT_EQ(Shown(board), (std::vector<std::string>{"1", "2", "3", "54", "55", "56", "57*", "58", "59", "60"}));
    board.Display(Data(5, 10, 7, 8), 1);
    EXPECT_EQ(Shown(board), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8*", "9", "10"}));
    board.Display(Data(5, 10, 6, 57), 2);
    EXPECT_EQ(Shown(board), (std::vector<std::string>{"1", "2", "3", "4", "5"})) << "another league: none is his";
    // Five rows show, but the ten made earlier are kept, the others hidden.
    EXPECT_EQ(board.Records().size(), 10u) << "the rows are reused";
  });
}

TEST_F(TournamentLeaderboardTest, ALeagueEndsAtItsThresholdAndTheNoLeagueViewStartsAtThePlayer) {
  Launch([] {
    TournamentLeaderboard& board = Board();
    TournamentPlayerData data = Data(0, 4, -1, 0);
    data.Results.push_back({"bronze", 0, 10});
    board.Display(data, 1);
    EXPECT_EQ(Shown(board).size(), 4u) << "the fifth scores below the silver league";
    data.Results.push_back({"me", 0, 2});
    data.Results.push_back({"after", 0, 1});
    // Four silver rows and the bronze one take indexes 0 to 4, so "me" is at 5 and the view starts
    // there.
    data.PlayerIndex = 5;
    board.Display(data, -1);
    ASSERT_EQ(Shown(board), (std::vector<std::string>{"---*", "---*"}));
    EXPECT_EQ(board.Records()[0]->Nickname(), "me");
    data.PlayerIndex = -1;
    board.Display(data, -1);
    EXPECT_TRUE(Shown(board).empty()) << "without a result, no row";
  });
}

}  // namespace
}  // namespace korvath
