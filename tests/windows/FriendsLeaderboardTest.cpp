/*
 * Builds a friends' leaderboard window with one row from a template and drives it by direct calls
 * and by events raised on the shared social and server objects. The fixture opens a preference
 * store in a folder of its own, makes the window in the scene and keeps pointers into it. One test
 * fills and reads the row by itself; the other shows the window, reports a sign-in and then plays
 * server answers, each step relying on the state the previous one left.
 */
#include "windows/Leaderboard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "core/data/GameData.h"
#include "core/settings/GameSettings.h"
#include "online/server/Client.h"
#include "online/server/ServerModels.h"
#include "online/social/SocialNetworksManager.h"
#include "platform/canvas/Label.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/SceneFixture.h"
#include "platform/storage/Preferences.h"
#include "windows/FacebookLeaderboardRecord.h"

namespace korvath {
namespace {

// The friends' window, which no screen opens: driven here as a player would find it.
class FriendsLeaderboardTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Content::SetRoot(KORVATH_CONTENT_DIR);
    // Process id and test name together keep the stores of parallel runs and of different tests
    // apart.
    _folder =
        std::filesystem::temp_directory_path() / ("korvath-friends-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(_folder);
    ASSERT_TRUE(Preferences::Open(_folder.string()));
    ContentErrors faults;
    // The board starts inactive and waits for a test to call Show. Connect has no active attribute
    // and so starts switched on, which gives the later check that it was hidden its meaning. The
    // score label is authored as 42 for the row to read back.
    GameObject* made = Templates::Define("test/friends", R"(<object name="Friends">
  <RectTransform/><Canvas/>
  <object name="Board" active="false">
    <RectTransform/>
    <BackButtonHandler/>
    <Leaderboard _connectButton="./Connect" _closeButton="./Close" _nativeLeaderboardsButton="./Boards"
                 _connectionProblemLabel="./Problem" _recordsParent="./Records" _backButtonHandler="."/>
    <object name="Connect"><RectTransform/><CanvasImage/><Button/><ButtonComponent _button="."/></object>
    <object name="Close"><RectTransform/><CanvasImage/><Button/><ButtonComponent _button="."/></object>
    <object name="Boards" active="false"><RectTransform/><CanvasImage/><Button/><ButtonComponent _button="."/></object>
    <object name="Problem"><RectTransform/><Label/></object>
    <object name="Records"><RectTransform/>
      <object name="Row">
        <RectTransform/>
        <FacebookLeaderboardRecord _background="./Mine" _positionLabel="./Place" _nicknameLabel="./Name"
                                   _scoresLabel="./Score" _avatarImage="./Face"/>
        <object name="Mine" active="false"><RectTransform/></object>
        <object name="Place"><RectTransform/><Label/></object>
        <object name="Name"><RectTransform/><Label/></object>
        <object name="Score"><RectTransform/><Label text="42"/></object>
        <object name="Face"><RectTransform/><CanvasImage/></object>
      </object>
    </object>
  </object>
</object>)",
                                         faults);
    ASSERT_TRUE(made && faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().Text());
    GameObject& root = Instantiate(*made);
    board = root.GetTransform().Find("Board")->GetGameObject().GetComponent<Leaderboard>();
    row = root.GetTransform().Find("Board/Records/Row")->GetGameObject().GetComponent<FacebookLeaderboardRecord>();
    problem = &root.GetTransform().Find("Board/Problem")->GetGameObject();
    connect = &root.GetTransform().Find("Board/Connect")->GetGameObject();
  }
  void TearDown() override {
    // The folder goes last, once the scene is down and the store is closed, so no file is deleted
    // under an open store.
    SceneTest::TearDown();
    Preferences::Close();
    std::filesystem::remove_all(_folder);
  }

  Leaderboard* board = nullptr;
  FacebookLeaderboardRecord* row = nullptr;
  GameObject* problem = nullptr;
  GameObject* connect = nullptr;
  std::filesystem::path _folder;
};

TEST_F(FriendsLeaderboardTest, ARowShowsItsPlaceScoreAndHighlightAndTakesItsScoreFromItsLabel) {
  row->Initialize();
  EXPECT_EQ(row->Score(), 42);
  // The place as a number and the place as shown are set apart: the text 7+ leaves Position() at
  // 7.
  row->SetPosition(7);
  row->SetDisplayedPosition("7+");
  EXPECT_EQ(row->Position(), 7);
  row->SetIsUserRecord(true);
  EXPECT_TRUE(row->GetTransform().Find("Mine")->GetGameObject().ActiveSelf());
  row->SetIsUserRecord(false);
  EXPECT_FALSE(row->GetTransform().Find("Mine")->GetGameObject().ActiveSelf());
  // The board has had no server answer here, and -1 is expected for a score below, equal to and
  // above the row's 42 alike.
  for (int score : {0, 42, 100000}) EXPECT_EQ(board->GetLeaderboardRankIndex(score), -1);
}

TEST_F(FriendsLeaderboardTest, OnlyAFacebookSignInMakesTheWindowListenAndItsAnswersAreReadSafely) {
  GameSettings::SetIsConnectedToFacebook(true);
  board->Show(true, true);
  EXPECT_FALSE(connect->ActiveSelf()) << "connected: no offer";
  EXPECT_FALSE(board->AreFriendsProcessed()) << "the sign-in waits for a Facebook integration";
  // The stored flag alone did not start the processing; this report of a successful sign-in does,
  // and the answers below are raised after it.
  SocialNetworksManager::Instance().OnLoggedInToFacebook(true);
  ASSERT_TRUE(board->AreFriendsProcessed());

  Client& client = *Client::Instance();
  client.ReceivedHighscores.Invoke(std::nullopt);
  EXPECT_TRUE(problem->ActiveSelf()) << "no answer: the connection problem";
  board->UpdateRecords();
  EXPECT_FALSE(problem->ActiveSelf());

  SetHighscoreResponseModel unknown{70, std::string("Atlantis")};
  client.ReceivedSetHighscoreResponse.Invoke(unknown);
  EXPECT_EQ(TakeErrors().size(), 1u) << "a world that is none is logged";
  SetHighscoreResponseModel tropics{70, std::string("Tropics")};
  client.ReceivedSetHighscoreResponse.Invoke(tropics);
  // The answer carried 70 for a real world, yet the stored highscore stays 0: the answer before
  // it, though rejected, already used up the listening.
  EXPECT_EQ(GameData::GetWorldHighscore(WorldName::Tropics), 0) << "each answer is heard once";
}

}  // namespace
}  // namespace korvath
