/*
 * Runs the updater against a loopback HTTP server and a scratch folder, then checks which files
 * and version manifests are left on disk. A test lays out the old state with Local, fills the
 * remote table and calls Update, which advances frames until the updater has finished. The
 * server's handler answers from that table and notes each path, so tests can also check what was
 * asked for and in which order. The table has to be filled before Update starts, since the tests
 * write to it without the lock. The last test calls the manifest functions directly and needs
 * neither server nor folder.
 */
#include "channel/HotUpdateRes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "online/server/ServerFixture.h"
#include "platform/net/HttpSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;

// The remote side: files served from a table, a missing one answered 404, a broken one cut off mid-body.
class HotUpdateResTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    HttpSystem::Install();
    // The process id keeps test processes that run at the same time out of each other's folder,
    // and the removal clears what an aborted run with the same id may have left.
    _folder = fs::temp_directory_path() / ("korvath-hot-update-" + std::to_string(::getpid()));
    fs::remove_all(_folder);
    fs::create_directories(_folder / "Res");
    fs::create_directories(_folder / "Cfg");
    _server = std::make_unique<testing::Loopback>([this](const httplib::Request& request, httplib::Response& response) {
      // httplib runs handlers on its own threads, while the test reads the list through Requested.
      std::lock_guard lock(_mutex);
      requested.push_back(request.path);
      auto file = remote.find(request.path);
      if (file == remote.end()) {
        response.status = 404;
        return;
      }
      // This marker gives a 500 that still carries a body. An updater that saved bodies without
      // looking at the status would leave "half a fi" on disk, and the checks would see it.
      if (file->second == "<broken>") {
        response.status = 500;
        response.set_content("half a fi", "application/octet-stream");
        return;
      }
      response.set_content(file->second, "application/octet-stream");
    });
  }
  void TearDown() override {
    // The server goes first because its handler uses this fixture's table, list and mutex.
    _server.reset();
    fs::remove_all(_folder);
    SceneTest::TearDown();
  }
  // Creates the parent folders as needed, and writes in binary so that line ends reach the disk
  // exactly as given.
  void Local(const std::string& name, const std::string& text) {
    fs::create_directories((_folder / name).parent_path());
    std::ofstream(_folder / name, std::ios::binary) << text;
  }
  // An absent file reads as an empty string, just like an empty one. Where the difference matters,
  // check fs::exists as well.
  std::string Read(const std::string& name) {
    std::ifstream in(_folder / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  /// Runs an update to its end; both groups' remote bases are /res/ and /cfg/ on the loopback server.
  void Update() {
    HotUpdateRes& updater = GameObject::Create("HotUpdate").AddComponent<HotUpdateRes>();
    updater.Run(_folder.string() + "/", _server->Base() + "res/", _server->Base() + "cfg/");
    // The bound turns an update that never ends into a failure after 2000 rounds, at least two
    // seconds of sleeping, instead of a hang. The assertion after the loop leaves only this
    // helper, so the calling test goes on to its own checks.
    for (int i = 0; i < 2000 && !updater.Finished(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(updater.Finished());
  }
  std::vector<std::string> Requested() {
    std::lock_guard lock(_mutex);
    return requested;
  }

  fs::path _folder;
  std::map<std::string, std::string> remote;
  std::vector<std::string> requested;
  std::mutex _mutex;
  std::unique_ptr<testing::Loopback> _server;
};

TEST_F(HotUpdateResTest, FetchesWhatChangedInTheRemoteOrderThenRecordsTheRemoteManifest) {
  // a.bin goes from 1 to 2 and b.bin is new, so both are fetched. old.bin is gone from the remote
  // manifest and so from the recorded one, and the three-part line is dropped.
  Local("Res/version", "a.bin,1\nold.bin,1\n");
  Local("a.bin", "old a");
  remote["/res/version"] = "a.bin,2\nb.bin,1\nbad,line,here\n";
  remote["/res/a.bin"] = "new a";
  remote["/res/b.bin"] = "new b";
  remote["/cfg/version"] = "";  // an empty remote manifest: nothing to fetch, an empty local one
  Update();
  TakeErrors();  // the empty manifests are logged
  EXPECT_EQ(Read("a.bin"), "new a");
  EXPECT_EQ(Read("b.bin"), "new b");
  EXPECT_EQ(Read("Res/version"), "a.bin,2\nb.bin,1\n");
  EXPECT_EQ(Read("Cfg/version"), "");
  const std::vector<std::string> order = Requested();
  auto a = std::find(order.begin(), order.end(), "/res/a.bin");
  auto b = std::find(order.begin(), order.end(), "/res/b.bin");
  ASSERT_NE(a, order.end());
  // Were b.bin never requested, b would be the end position and still pass here; the content check
  // above is what rules that out.
  EXPECT_LT(a, b);
}

TEST_F(HotUpdateResTest, IdenticalManifestsFetchNothing) {
  Local("Res/version", "a.bin,1\n");
  Local("Cfg/version", "c.xml,3\n");
  remote["/res/version"] = "a.bin,1\n";
  remote["/cfg/version"] = "c.xml,3\n";
  Update();
  // The two requests are the manifests themselves. Neither a.bin nor c.xml exists in the folder,
  // so the decision rests on the manifests alone and not on which files are present.
  EXPECT_EQ(Requested().size(), 2u);
  EXPECT_EQ(Read("Res/version"), "a.bin,1\n");
  EXPECT_EQ(Read("Cfg/version"), "c.xml,3\n");
}

TEST_F(HotUpdateResTest, AHostileManifestWritesNothingOutsideTheDataFolder) {
  // Three ways out of the folder: a leading parent step, an absolute path, and a climb hidden
  // behind a subfolder, where sub/../../up.txt comes down to ../up.txt. The fourth name is a plain
  // nested path and must still be fetched.
  remote["/res/version"] = "../escape.txt,1\n/etc/evil,1\nsub/../../up.txt,1\nsub/ok.txt,1\n";
  remote["/res/sub/ok.txt"] = "fine";
  remote["/cfg/version"] = "c.xml,1\n";
  remote["/cfg/c.xml"] = "cfg";
  Update();
  const std::vector<std::string> lines = TakeErrors();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("refused") != std::string::npos; }),
            3)
      << "one refusal a bad name";
  EXPECT_FALSE(fs::exists(_folder.parent_path() / "escape.txt"));
  EXPECT_FALSE(fs::exists(_folder.parent_path() / "up.txt"));
  EXPECT_EQ(Read("sub/ok.txt"), "fine");
  EXPECT_EQ(Read("Res/version"), "sub/ok.txt,1\n") << "a refused name is not recorded as current";
  EXPECT_EQ(Read("c.xml"), "cfg");
}

TEST_F(HotUpdateResTest, AFailedDownloadKeepsTheOldFileAndItsVersion) {
  Local("Res/version", "a.bin,1\nb.bin,1\n");
  Local("a.bin", "old a");
  Local("Cfg/version", "c.xml,1\n");
  // a.bin has a newer version and new.bin is unknown locally, so both are tried and both fail. The
  // manifest must then keep a.bin at 1 and leave new.bin out, otherwise the next run would take
  // them as current.
  remote["/res/version"] = "a.bin,2\nb.bin,1\nnew.bin,1\n";
  remote["/res/a.bin"] = "<broken>";
  remote["/res/new.bin"] = "<broken>";
  // The configuration's remote manifest is down: the local one stays as it is.
  Update();
  EXPECT_EQ(TakeErrors().size(), 3u) << "two failed files and the missing remote manifest";
  EXPECT_EQ(Read("a.bin"), "old a");
  EXPECT_FALSE(fs::exists(_folder / "new.bin"));
  EXPECT_FALSE(fs::exists(_folder / "a.bin.part"));
  EXPECT_EQ(Read("Res/version"), "a.bin,1\nb.bin,1\n");
  EXPECT_EQ(Read("Cfg/version"), "c.xml,1\n");
}

TEST(HotUpdateResManifestTest, ReadsLinesOfExactlyTwoPartsAndComparesExactly) {
  HotUpdateRes::Manifest local, server;
  // The second line for a wins, giving 3. The one-part, three-part and blank lines are skipped,
  // and the carriage return stays part of b's version.
  HotUpdateRes::ParseVersionFile("a,1\nb,2\r\nc\nd,1,2\n\na,3\n", local);
  EXPECT_EQ(local, (HotUpdateRes::Manifest{{"a", "3"}, {"b", "2\r"}}));
  HotUpdateRes::ParseVersionFile("b,2\nz,1\na,3\n", server);
  std::vector<std::string> fresh;
  // a matches at 3. b is listed because "2" differs from "2\r", and z because the local manifest
  // lacks it.
  HotUpdateRes::ContrastVersion(server, local, fresh);
  EXPECT_EQ(fresh, (std::vector<std::string>{"b", "z"}));
}

}  // namespace
}  // namespace korvath
