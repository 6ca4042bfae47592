#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvath {

/// One HTTP exchange to make. Only http and https URLs are accepted.
struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;    // sent with a POST
  float timeout = 30;  // seconds of real time for the whole exchange
};

/// What came back. `error` is empty for a success; a transport failure or a status of 400 and above sets it,
/// and whatever body the server sent is kept either way.
struct HttpResponse {
  int status = 0;  // 0 when no answer arrived
  std::string body;
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

/// The HTTP client: exchanges run in the background on one libcurl multi handle, certificates verified, with a
/// time-out, and their answers are handed out by `Poll`, which the frame loop calls between frames. An answer
/// never arrives inside `Send`, not even a refusal, and polling never waits for the network.
///
/// A URL prefix can be mounted on a function that answers in the process, with no socket at all (the local
/// game server); such an answer too waits for the next poll.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  using Server = std::function<HttpResponse(const HttpRequest&)>;

  /// Starts an exchange; `done` runs once, from a later `Poll`, unless cancelled. Returns its id (never 0).
  static int Send(HttpRequest request, Callback done);
  /// Drops an exchange: its callback never runs. Unknown or finished ids are ignored.
  static void Cancel(int id);
  /// Drops every exchange not yet answered: none of their callbacks runs.
  static void CancelAll();
  /// Moves the exchanges on and runs the callbacks of those finished; exchanges started by a callback are
  /// answered at a later poll. Called once a frame.
  static void Poll();
  /// Exchanges started and not yet answered or cancelled.
  static int Pending();

  /// Serves every URL that begins with `prefix` in the process.
  static void Mount(std::string prefix, Server server);
  static void Unmount(const std::string& prefix);
};

}  // namespace korvath
