#pragma once
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "desktop/DesktopSettings.h"
#include "desktop/LocalServer.h"
#include "desktop/SignInStandIn.h"
#include "online/server/Client.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpSystem.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/plugins/PluginSystem.h"
#include "platform/scene/SceneFixture.h"
#include "platform/storage/Preferences.h"
#include "platform/support/DataFolder.h"

namespace korvath::testing {

/// A real HTTP server on a loopback port, in a thread of its own; `answer` serves every path and method.
class Loopback {
 public:
  using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit Loopback(Answer answer) : _answer(std::move(answer)) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
      ++hits;
      std::lock_guard lock(_mutex);
      _answer(request, response);
    };
    _server.Get(".*", handler);
    _server.Post(".*", handler);
    _server.set_keep_alive_max_count(1);
    port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Loopback() {
    _server.stop();
    _thread.join();
  }
  std::string Base() const { return fmt::format("http://127.0.0.1:{}/", port); }

  int port = 0;
  std::atomic<int> hits = 0;

 private:
  Answer _answer;
  std::mutex _mutex;
  httplib::Server _server;
  std::thread _thread;
};

/// A clean scene with the HTTP client polled each frame, a store and data folder of its own, the sign-in stand-in
/// for the account "player-1" (signed out), and the client's requests going to `base` when one is given.
class ServerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    _folder = std::filesystem::temp_directory_path() /
              fmt::format("korvath-server-{}-{}", ::getpid(),
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(_folder);
    DataFolder::SetPath(_folder.string());
    ASSERT_TRUE(Preferences::Open(_folder.string()));
    PluginSystem::Install();
    HttpSystem::Install();
    DesktopSettings settings;
    settings.accountId = "player-1";
    settings.accountName = "Ada";
    SignInStandIn::Install(settings);
  }
  void TearDown() override {
    Client::SetServerAddressOverride("");
    SignInStandIn::Uninstall();
    SceneTest::TearDown();
    Preferences::Close();
    std::filesystem::remove_all(_folder);
  }

  static Client& TheClient() { return *Client::Instance(); }
  static void SignIn() { SignInStandIn::SignIn(); }
  /// Runs frames until `done` holds or `seconds` of real time pass; returns the longest frame in seconds.
  template <class Done>
  double FramesUntil(Done done, double seconds = 5) {
    using Clock = std::chrono::steady_clock;
    double longest = 0;
    for (auto until = Clock::now() + std::chrono::duration<double>(seconds); !done() && Clock::now() < until;) {
      const auto start = Clock::now();
      Frames(1);
      longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return longest;
  }

  std::filesystem::path _folder;
};

}  // namespace korvath::testing
