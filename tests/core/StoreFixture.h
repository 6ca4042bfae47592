#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/Preferences.h"
#include "platform/support/Log.h"

namespace korvath {

/// A preference store in a fresh folder, and a way to run code in a fresh process on it: the stored game data
/// keeps what it has read in static memory, as the game does, so "a later launch" is a child process.
class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    _folder = std::filesystem::temp_directory_path() /
              ("korvath-store-" + std::to_string(::getpid()) + "-" + std::to_string(_counter++));
    std::filesystem::create_directories(_folder);
    _listener = Log::AddListener([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors.emplace_back(line);
    });
    Log::SetEcho(false);
  }
  void TearDown() override {
    Preferences::Close();
    Log::RemoveListener(_listener);
    Log::SetEcho(true);
    std::filesystem::remove_all(_folder);
  }

  void OpenStore() { ASSERT_TRUE(Preferences::Open(_folder.string())); }

  /// Runs `launch` in a child process on the same folder, like one launch of the game that ends cleanly;
  /// fails the test when an expectation inside it fails.
  void Launch(const std::function<void()>& launch) {
    Preferences::Close();
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      Preferences::Open(_folder.string());
      launch();
      Preferences::Close();
      fflush(nullptr);
      _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a launch failed (see above)";
  }

  std::filesystem::path _folder;
  std::vector<std::string> errors;

 private:
  static inline int _counter = 0;
  int _listener = 0;
};

}  // namespace korvath
