/*
 * Checks the preference store against real files: typed values, commits, reopening, locking, and
 * recovery from damage or a killed process. Each test works in a folder of its own, opens the
 * store there, and inspects it through Preferences or directly through SQLite. Writes can be read
 * back at once but reach the file on Commit or Close, and many tests turn on that difference. The
 * tests that kill a process fork a child, which opens the store itself and dies without closing
 * it.
 */
#include "platform/storage/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/storage/FolderLock.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs side by side apart and the counter keeps tests within one run
    // apart. A forked child inherits the finished path, so it works in the same folder as its
    // parent.
    _folder = fs::temp_directory_path() / fmt::format("korvath-prefs-{}-{}", getpid(), _counter++);
    fs::create_directories(_folder);
    // Errors are kept apart from the other lines because several tests count them exactly.
    _listener = Log::AddListener([this](Log::Level level, std::string_view line) {
      (level == Log::Level::Error ? _errors : _infos).emplace_back(line);
    });
    Log::SetEcho(false);
  }
  void TearDown() override {
    // The store is closed before its folder is removed, so it does not write into a folder that is
    // going away.
    Preferences::Close();
    Log::RemoveListener(_listener);
    Log::SetEcho(true);
    fs::remove_all(_folder);
  }

  bool Open() { return Preferences::Open(_folder.string()); }
  void Reopen() {
    Preferences::Close();
    ASSERT_TRUE(Open());
  }
  std::string Db() const { return (_folder / "preferences.db").string(); }
  // Finds the files the store has renamed on damage, recognised by ".damaged-" in the name.
  std::vector<fs::path> SetAside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(_folder))
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
    return found;
  }

  static inline int _counter = 0;
  fs::path _folder;
  int _listener = 0;
  std::vector<std::string> _errors, _infos;
};

TEST_F(PreferencesTest, TypedValuesAreReadableAtOnceAndSurviveReopening) {
  ASSERT_TRUE(Open());
  Preferences::SetInt("coins", -250);
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetFloat("far", std::numeric_limits<float>::infinity());
  Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  // Quotes, SQL text and characters outside ASCII have to come back as plain data, unchanged.
  Preferences::SetString("name", "Ørk 王 \"quoted\"; DROP TABLE preferences;");
  Preferences::SetString("digits", "42");
  Preferences::SetString("empty", "");
  // The first pass reads values that were not committed yet; the Reopen at its end makes the
  // second pass read them from the file.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "before commit" : "after reopening");
    EXPECT_EQ(Preferences::GetInt("coins"), -250);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("far"), std::numeric_limits<float>::infinity());
    // NaN never equals itself, hence isnan. SQLite stores a bound NaN as NULL, so this value needs
    // a check of its own; the fallback 1 would show up if the entry were lost.
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan", 1)));
    EXPECT_EQ(Preferences::GetString("name"), "Ørk 王 \"quoted\"; DROP TABLE preferences;");
    EXPECT_EQ(Preferences::TypeOf("digits"), Preferences::Type::Text);
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7) << "another type reads as the fallback";
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::GetString("coins", "none"), "none");
    EXPECT_FALSE(Preferences::TypeOf("absent"));
    Reopen();
  }
  EXPECT_EQ(Preferences::Keys(),
            (std::vector<std::string>{"coins", "digits", "empty", "far", "name", "nan", "volume"}));
  EXPECT_TRUE(_errors.empty());
}

TEST_F(PreferencesTest, DeletionsAreCommittedLikeWrites) {
  ASSERT_TRUE(Open());
  Preferences::SetInt("a", 1);
  Preferences::SetInt("b", 2);
  Preferences::Commit();
  Preferences::DeleteKey("a");
  EXPECT_FALSE(Preferences::HasKey("a"));
  // There was no Commit after the deletion, so closing has to write it.
  Reopen();
  EXPECT_EQ(Preferences::Keys(), std::vector<std::string>{"b"});
  // The clearing and the new write fall into one commit and must keep their order: "b" goes and
  // "c" stays.
  Preferences::DeleteAll();
  Preferences::SetInt("c", 3);
  Reopen();
  EXPECT_EQ(Preferences::Keys(), std::vector<std::string>{"c"});
}

TEST_F(PreferencesTest, AProcessKilledWithinAFrameKeepsNoneOfThatFramesWrites) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // The fork comes before the store is opened here, since a SQLite connection must not be carried
  // into a child process.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // _exit leaves without running the fixture's TearDown in the child, which would delete the
    // folder the parent still needs.
    if (!Open()) _exit(2);
    Preferences::SetInt("coins", 100);
    Preferences::Commit();
    Preferences::SetInt("coins", 0);  // a purchase: pay, then receive
    Preferences::SetInt("helmet.viking", 1);
    char done = 1;
    // Tells the parent that both uncommitted writes are made. The child then waits in pause, so
    // the kill lands at a known point between two commits.
    if (write(ready[1], &done, 1) != 1) _exit(3);
    pause();
    _exit(4);
  }
  // With the parent's write end closed, a child that exits early makes the read return 0 and the
  // test fail instead of hanging.
  close(ready[1]);
  char done = 0;
  ASSERT_EQ(read(ready[0], &done, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Separates death by the signal from the child's own exit codes 2, 3 and 4, which mean that its
  // preparation failed.
  ASSERT_TRUE(WIFSIGNALED(status));

  ASSERT_TRUE(Open());
  // The payment and the item belong to one uncommitted frame, so neither is kept: coins are back
  // at 100 rather than 0.
  EXPECT_EQ(Preferences::GetInt("coins"), 100);
  EXPECT_FALSE(Preferences::HasKey("helmet.viking"));
}

TEST_F(PreferencesTest, ASecondCopyOnTheSameFolderIsRefused) {
  FolderLock other;
  std::string error;
  // Holds the store's own lock file, as another running copy would.
  ASSERT_TRUE(other.Acquire((_folder / "preferences.lock").string(), &error)) << error;
  EXPECT_FALSE(Preferences::Open(_folder.string(), &error));
  EXPECT_NE(error.find("already running"), std::string::npos) << error;
  EXPECT_FALSE(Preferences::IsOpen());
  other.Release();
  EXPECT_TRUE(Open());
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  ASSERT_TRUE(Open());
  Preferences::SetInt("coins", 7);
  Preferences::Commit();
  Preferences::Close();
  // Without its companions SQLite cannot restore anything from the write-ahead log, so the 7 below
  // can only come from the copy.
  for (const char* companion : {"-wal", "-shm"}) fs::remove(Db() + companion);
  std::ofstream(Db(), std::ios::trunc) << std::string(8192, 'x');

  ASSERT_TRUE(Open());
  EXPECT_EQ(Preferences::GetInt("coins"), 7);
  ASSERT_EQ(SetAside().size(), 1u);
  EXPECT_EQ(fs::file_size(SetAside()[0]), 8192u) << "the damaged file is kept as it was";
  ASSERT_EQ(_errors.size(), 1u);
  EXPECT_NE(_errors[0].find("last good copy"), std::string::npos) << _errors[0];
  // The recovered store must also accept writes and keep them, not just be readable.
  Preferences::SetInt("coins", 8);
  Reopen();
  EXPECT_EQ(Preferences::GetInt("coins"), 8);
}

TEST_F(PreferencesTest, TheCopyHoldsTheLastCommitOfAKilledProcess) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!Open()) _exit(2);
    for (int coins = 1; coins <= 3; ++coins) {
      // A commit in each round: finding 3 later shows that the copy is brought up to date by the
      // last one, not just by a clean close.
      Preferences::SetInt("coins", coins);
      Preferences::Commit();
    }
    raise(SIGKILL);  // no clean close: both files keep their journals
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  // Only the main file's companions go. The copy's own stay, as its latest commit may still be in
  // its log.
  for (const char* companion : {"-wal", "-shm"}) fs::remove(Db() + companion);
  std::ofstream(Db(), std::ios::trunc) << std::string(8192, 'x');
  ASSERT_TRUE(Open());
  EXPECT_EQ(Preferences::GetInt("coins"), 3);
}

TEST_F(PreferencesTest, ADamagedFileWithoutAGoodCopyStartsEmpty) {
  std::ofstream(Db()) << "SQLite format 3" << std::string(5000, '\x7f');
  std::ofstream(Db() + ".bak") << "not a database either, and long enough to be read as a header..........";
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Preferences::Keys().empty());
  // The main file and its copy are both unusable and both kept, yet the loss is reported in a
  // single error.
  EXPECT_EQ(SetAside().size(), 2u);
  EXPECT_EQ(_errors.size(), 1u);
  Preferences::SetInt("coins", 1);
  Reopen();
  EXPECT_EQ(Preferences::GetInt("coins"), 1);
}

TEST_F(PreferencesTest, ALockedFileFailsTheCommitAtOnceLogsOnceAndIsRetried) {
  ASSERT_TRUE(Open());
  Preferences::SetInt("coins", 1);
  Preferences::Commit();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Db().c_str(), &other), SQLITE_OK);
  // A second connection takes the write lock, so commits by the store fail as busy until the
  // rollback.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  Preferences::SetInt("coins", 2);
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Preferences::Commit());
  EXPECT_FALSE(Preferences::Commit());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << "a frame never waits";
  EXPECT_EQ(_errors.size(), 1u);
  // A failed commit loses nothing: the new value is still readable and stays pending.
  EXPECT_EQ(Preferences::GetInt("coins"), 2);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Writes the pending 2 with no new Set call in between.
  EXPECT_TRUE(Preferences::Commit());
  Reopen();
  EXPECT_EQ(Preferences::GetInt("coins"), 2);
}

TEST_F(PreferencesTest, AStoreThatCannotBeOpenedKeepsPlayingInMemoryAndWritesOnceItCan) {
  fs::create_directories(Db());  // in the file's way: nothing SQLite can open, nothing damaged to set aside
  // Open reports success even though no file can be used; the error log is the sign that the store
  // runs in memory.
  ASSERT_TRUE(Open());
  EXPECT_FALSE(_errors.empty());
  Preferences::SetInt("coins", 3);
  EXPECT_EQ(Preferences::GetInt("coins"), 3);
  // Opening has already logged errors, so the failed commits are counted from here.
  size_t logged = _errors.size();
  EXPECT_FALSE(Preferences::Commit());
  EXPECT_FALSE(Preferences::Commit());
  EXPECT_EQ(_errors.size(), logged + 1) << "one line for a run of failures";
  EXPECT_TRUE(SetAside().empty());

  fs::remove(Db());
  // Once the path is free, Commit itself gets the file opened and writes what was held in memory.
  EXPECT_TRUE(Preferences::Commit());
  Reopen();
  EXPECT_EQ(Preferences::GetInt("coins"), 3);
}

TEST_F(PreferencesTest, EntriesAreStoredInTheDocumentedTable) {
  ASSERT_TRUE(Open());
  Preferences::SetInt("i", 5);
  Preferences::SetFloat("f", 0.5f);
  Preferences::SetString("t", "x");
  Preferences::Commit();
  // A separate connection reads the file, so what it finds was really written and is not the
  // store's own memory.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(Db().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* select = nullptr;
  // typeof gives SQLite's storage class, which shows that numbers are stored as numbers and not as
  // text.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM preferences ORDER BY key", -1, &select, nullptr),
            SQLITE_OK);
  std::vector<std::string> rows;
  while (sqlite3_step(select) == SQLITE_ROW)
    rows.push_back(fmt::format("{}:{}", reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                               reinterpret_cast<const char*>(sqlite3_column_text(select, 1))));
  sqlite3_finalize(select);
  sqlite3_stmt* mode = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr);
  ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
  // WAL mode is recorded in the database file, so this connection sees the mode the store chose.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
  sqlite3_finalize(mode);
  sqlite3_close(db);
  EXPECT_EQ(rows, (std::vector<std::string>{"f:real", "i:integer", "t:text"}));
}

}  // namespace
}  // namespace korvath
