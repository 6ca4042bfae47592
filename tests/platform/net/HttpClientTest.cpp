/*
 * Runs HttpClient against a loopback server that listens in its own thread, and checks which
 * answers arrive and when. Send starts an exchange; its callback comes from a later Poll on the
 * test's thread, so answers can be plain locals, while the hit counter and the stop flag, shared
 * with the server's threads, are atomic. Callbacks hold references to those locals, so a test
 * polls until its answers are in or cancels them before it ends.
 */
#include "platform/net/HttpClient.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace korvath {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A loopback server in a thread of its own, with a few routes.
class LoopbackServer {
 public:
  // Returns once the server is running, so a URL can be used as soon as the object exists. The
  // server can be passed in, which gives the TLS test the same routes over an SSLServer.
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : _server(std::move(server)) {
    _server->Get("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      ++hits;
      response.set_content("GET " + request.get_header_value("X-Player"), "text/plain");
    });
    _server->Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      ++hits;
      response.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
    });
    _server->Get("/missing", [this](const httplib::Request&, httplib::Response& response) {
      ++hits;
      response.status = 404;
      response.set_content("nope", "text/plain");
    });
    _server->Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      ++hits;
      // Naps of 10 ms with a look at _stopping let the destructor finish soon instead of waiting
      // out the three seconds.
      for (auto until = Clock::now() + 3s; Clock::now() < until && !_stopping;) std::this_thread::sleep_for(10ms);
      response.set_content("late", "text/plain");
    });
    _server->set_keep_alive_max_count(1);  // else stopping waits for the client's idle connection
    // The system picks a free port. Binding comes before the thread starts, so the port is known
    // before anyone asks for a URL.
    port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::sleep_for(1ms);
  }
  // The order matters: the flag lets a /slow handler return, stop ends the listening, and the join
  // comes last, since destroying a joinable std::thread ends the program.
  ~LoopbackServer() {
    _stopping = true;
    _server->stop();
    _thread.join();
  }

  std::string Url(const std::string& path, const char* scheme = "http") const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
  }

  int port = 0;
  std::atomic<int> hits = 0;

 private:
  std::unique_ptr<httplib::Server> _server;
  std::atomic<bool> _stopping = false;
  std::thread _thread;
};

// Polls like the frame loop until `done` holds or `limit` passes; returns the longest single poll.
template <class Done>
Clock::duration PollUntil(Done done, Clock::duration limit = 5s) {
  // Running out of time is no failure here, so callers check their condition again afterwards. If
  // it holds from the start, nothing is polled and the result is zero.
  Clock::duration longest{};
  for (auto until = Clock::now() + limit; !done() && Clock::now() < until;) {
    auto start = Clock::now();
    HttpClient::Poll();
    // Measured before the sleep, so that the nap does not count as part of the poll.
    longest = std::max(longest, Clock::now() - start);
    std::this_thread::sleep_for(1ms);
  }
  return longest;
}

HttpRequest Get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return request;
}

TEST(HttpClientTest, GetAndPostCarryHeadersAndBodiesAndAnswerOnlyFromPoll) {
  LoopbackServer server;
  std::optional<HttpResponse> got, posted;
  HttpRequest get = Get(server.Url("/echo"));
  // The second name holds a line break, which HTTP does not allow in a header; the request must
  // still go through and X-Player arrive.
  get.headers = {{"X-Player", "orc"}, {"X-Bad\r\nInjected", "1"}};
  HttpClient::Send(get, [&](const HttpResponse& response) { got = response; });
  HttpRequest post = Get(server.Url("/echo"));
  post.method = HttpRequest::Method::Post;
  post.headers = {{"Content-Type", "application/json"}};
  post.body = R"({"Id":"-1"})";
  HttpClient::Send(post, [&](const HttpResponse& response) { posted = response; });
  // Even if the server has replied by now, both count as pending, since their callbacks wait for
  // Poll.
  EXPECT_FALSE(got || posted);
  EXPECT_EQ(HttpClient::Pending(), 2);

  PollUntil([&] { return got && posted; });
  ASSERT_TRUE(got && posted);
  EXPECT_TRUE(got->Succeeded()) << got->error;
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, "GET orc");
  EXPECT_EQ(posted->body, R"(application/json {"Id":"-1"})");
  EXPECT_EQ(HttpClient::Pending(), 0);
}

TEST(HttpClientTest, ErrorStatusesRefusedSchemesAndDeadPortsAreFailures) {
  LoopbackServer server;
  int deadPort = 0;
  {
    // Started and stopped to learn a port where nobody listens any more. The first server still
    // runs, so the two ports differ.
    LoopbackServer gone;
    deadPort = gone.port;
  }
  struct Case {
    std::string url;
    int status;
    std::string body;
    bool reachesServer;
  } cases[] = {
      {server.Url("/missing"), 404, "nope", true},
      {server.Url("/echo", "ftp"), 0, "", false},
      {server.Url("/etc/passwd", "file"), 0, "", false},
      {"file:///etc/passwd", 0, "", false},
      {"127.0.0.1/echo", 0, "", false},
      {fmt::format("http://127.0.0.1:{}/echo", deadPort), 0, "", false},
  };
  // The 404 is a failure that keeps its status and body; the other cases get no HTTP reply, so the
  // status is 0 and the error text alone tells why.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // The cases share one server, so the difference is compared and not the total.
    int hitsBefore = server.hits;
    std::optional<HttpResponse> answer;
    HttpClient::Send(Get(c.url), [&](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "never inside the call";
    PollUntil([&] { return answer.has_value(); });
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Succeeded());
    EXPECT_FALSE(answer->error.empty());
    EXPECT_EQ(answer->status, c.status);
    EXPECT_EQ(answer->body, c.body);
    EXPECT_EQ(server.hits - hitsBefore, c.reachesServer ? 1 : 0);
  }
}

TEST(HttpClientTest, ATimeOutEndsASlowExchangeWithoutStallingAFrame) {
  LoopbackServer server;
  std::optional<HttpResponse> answer;
  HttpRequest slow = Get(server.Url("/slow"));
  // In seconds, against a route that takes 3. An answer within 2 s must therefore come from the
  // time-out; the lower limit of 250 ms leaves a little slack.
  slow.timeout = 0.3f;
  auto start = Clock::now();
  HttpClient::Send(slow, [&](const HttpResponse& response) { answer = response; });
  Clock::duration longestPoll = PollUntil([&] { return answer.has_value(); });
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->Succeeded());
  EXPECT_LT(Clock::now() - start, 2s);
  EXPECT_GE(Clock::now() - start, 250ms);
  EXPECT_LT(longestPoll, 16ms) << "a poll must fit in a frame";
}

TEST(HttpClientTest, ACancelledExchangeNeverAnswers) {
  LoopbackServer server;
  int answers = 0;
  int slow = HttpClient::Send(Get(server.Url("/slow")), [&](const HttpResponse&) { ++answers; });
  int refused = HttpClient::Send(Get("ftp://127.0.0.1/"), [&](const HttpResponse&) { ++answers; });
  // Captured by reference, because the id comes from the Send after the one whose callback cancels
  // it; by the time Poll runs that callback, it is set. A count of zero also needs the first
  // answer to be delivered before the second.
  int second = 0;
  // A callback that cancels an answer of the same poll.
  HttpClient::Send(Get("gopher://127.0.0.1/"), [&](const HttpResponse&) { HttpClient::Cancel(second); });
  second = HttpClient::Send(Get("gopher://127.0.0.1/"), [&](const HttpResponse&) { ++answers; });
  HttpClient::Cancel(refused);
  // Waits until the slow request is with the server, so that the next Cancel meets a running
  // exchange.
  PollUntil([&] { return server.hits == 1; });
  HttpClient::Cancel(slow);
  // The condition never holds, so this polls for the full 100 ms to give a stray answer time to
  // show up.
  PollUntil([] { return false; }, 100ms);
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(HttpClient::Pending(), 0);
}

TEST(HttpClientTest, HttpsRefusesACertificateNobodyVouchesFor) {
  auto folder = std::filesystem::temp_directory_path() / fmt::format("korvath-tls-{}", getpid());
  std::filesystem::create_directories(folder);
  std::string key = (folder / "key.pem").string(), cert = (folder / "cert.pem").string();
  std::string make = fmt::format(
      "openssl req -x509 -newkey rsa:2048 -nodes -keyout {} -out {} -days 1 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1",
      key, cert);
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no openssl command to make a certificate";
  {
    LoopbackServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
    std::optional<HttpResponse> answer;
    HttpClient::Send(Get(server.Url("/echo", "https")), [&](const HttpResponse& response) { answer = response; });
    PollUntil([&] { return answer.has_value(); });
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Succeeded());
    EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
    // The handshake fails before a request is sent, so no route is reached.
    EXPECT_EQ(server.hits, 0);
  }
  std::filesystem::remove_all(folder);
}

// The URL begins with the mounted prefix, so the handler answers it without a connection. The
// answer still waits for Poll, which keeps the order callers know from a real exchange.
TEST(HttpClientTest, AMountedPrefixIsServedInTheProcessAtTheNextPoll) {
  HttpClient::Mount("http://local.game/", [](const HttpRequest& request) {
    HttpResponse response;
    response.status = 200;
    response.body = "served " + request.body;
    return response;
  });
  std::optional<HttpResponse> answer;
  HttpRequest post = Get("http://local.game/tracking/check");
  post.method = HttpRequest::Method::Post;
  post.body = "{}";
  HttpClient::Send(post, [&](const HttpResponse& response) { answer = response; });
  EXPECT_FALSE(answer);
  HttpClient::Poll();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "served {}");
  // A mount stays until it is removed and would otherwise serve later tests too.
  HttpClient::Unmount("http://local.game/");
}

}  // namespace
}  // namespace korvath
