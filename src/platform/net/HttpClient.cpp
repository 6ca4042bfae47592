/*
 * Runs HTTP exchanges side by side on one libcurl multi handle and hands the results to their
 * callbacks from `Poll`. `Send` picks the route: a mounted server answers at once, a refused
 * address or a missing library gives an error response, and the rest becomes a `Transfer` in
 * `running`. Whatever is not cancelled ends up in `answers`, which `Poll` empties, so a callback
 * never runs inside `Send`. Transfers advance only when `Poll` is called. All of it shares one
 * static `Client` without locks, so the calls belong on one thread.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <memory>
#include <type_traits>

#include "platform/support/Log.h"
#include "platform/support/SharedLibrary.h"

namespace korvath {
namespace {

// libcurl, opened at the first exchange rather than linked: loading it brings in its TLS, directory and
// authentication libraries, whose set-up at load took megabytes at every start, most of which sends nothing.
struct Curl {
  // `decltype` names each function without using it: the pointer gets the signature from curl's
  // header, yet nothing has to be linked.
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
};

// The library, initialised; null (logged once) when it cannot be opened.
const Curl* Library() {
  // The lambda runs at the first call only and its result is kept, null included, so a failed
  // opening is not tried again.
  static const Curl* library = []() -> const Curl* {
    static Curl curl;
    SharedLibrary shared;
    std::string why;
    if (!shared.Open("libcurl.so.4", why)) {
      Log::Error("net: libcurl cannot be opened: {}", why);
      return nullptr;
    }
    shared.Bind(curl.global_init, "curl_global_init");
    shared.Bind(curl.easy_init, "curl_easy_init");
    shared.Bind(curl.easy_setopt, "curl_easy_setopt");
    shared.Bind(curl.easy_getinfo, "curl_easy_getinfo");
    shared.Bind(curl.easy_strerror, "curl_easy_strerror");
    shared.Bind(curl.easy_cleanup, "curl_easy_cleanup");
    shared.Bind(curl.slist_append, "curl_slist_append");
    shared.Bind(curl.slist_free_all, "curl_slist_free_all");
    shared.Bind(curl.multi_init, "curl_multi_init");
    shared.Bind(curl.multi_add_handle, "curl_multi_add_handle");
    shared.Bind(curl.multi_remove_handle, "curl_multi_remove_handle");
    shared.Bind(curl.multi_perform, "curl_multi_perform");
    shared.Bind(curl.multi_info_read, "curl_multi_info_read");
    shared.Bind(curl.multi_cleanup, "curl_multi_cleanup");
    // `Whole` is asked first because `global_init` is itself called through one of the pointers
    // just bound.
    if (!shared.Whole() || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      Log::Error("net: libcurl lacks what the client calls or would not start");
      return nullptr;
    }
    return &curl;
  }();
  return library;
}

// One exchange on the multi handle.
struct Transfer {
  int id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequest request;
  HttpResponse response;
  HttpClient::Callback done;
  // libcurl keeps the addresses of this buffer, the response body and the transfer itself, so a
  // transfer must not move in memory; `running` therefore holds it by pointer.
  char error[CURL_ERROR_SIZE] = {};

  // The handle has to be off the multi handle by now: `Cancel`, `Poll` and the client's destructor
  // each remove it first.
  ~Transfer() {
    Library()->slist_free_all(headers);  // a transfer is only made with the library open
    Library()->easy_cleanup(easy);
  }
};

// An answer waiting for the next poll.
struct Answer {
  int id;
  std::string url;
  HttpResponse response;
  HttpClient::Callback done;
};

struct Client {
  CURLM* multi = nullptr;
  std::map<int, std::unique_ptr<Transfer>> running;
  std::vector<Answer> answers;
  std::vector<std::pair<std::string, HttpClient::Server>> mounts;
  std::vector<int> cancelledWhileDelivering;  // answers already taken out of `answers` by this poll
  int nextId = 1;

  ~Client() {
    if (!multi) return;  // nothing was sent through the library
    // The order matters: easy handles come off the multi handle, then are cleaned up with their
    // transfers, and the multi handle goes last.
    for (auto& [id, transfer] : running) Library()->multi_remove_handle(multi, transfer->easy);
    running.clear();
    Library()->multi_cleanup(multi);
  }
};

Client& State() {
  static Client client;
  return client;
}

CURLM* Multi() {
  Client& client = State();
  if (!client.multi) client.multi = Library()->multi_init();
  return client.multi;
}

bool HasAllowedScheme(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  return head.starts_with("http://") || head.starts_with("https://");
}

// Called for each piece of the body as it arrives; returning fewer bytes than were given would
// make libcurl abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

std::unique_ptr<Transfer> Prepare(int id, HttpRequest request, HttpClient::Callback done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->request = std::move(request);
  transfer->done = std::move(done);
  const Curl& curl = *Library();
  CURL* easy = transfer->easy = curl.easy_init();
  const HttpRequest& r = transfer->request;
  curl.easy_setopt(easy, CURLOPT_URL, r.url.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // `HasAllowedScheme` sees only the first address, so redirects need a limit of their own.
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Covers the whole exchange, redirects included: 2.5 seconds become 2500 ms. To libcurl 0 means
  // no limit, so zero and negative values are raised to 1 ms. The cast matters, as `easy_setopt`
  // is variadic and does not convert its arguments.
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(r.timeout, 0.001f) * 1000));
  // Keeps libcurl from using signals for its timeouts, as they would concern the whole process.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->response.body);
  // Leads `Poll` from a finished easy handle back to its transfer.
  curl.easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (r.method == HttpRequest::Method::Post) {
    curl.easy_setopt(easy, CURLOPT_POST, 1L);
    // With the size given, a body may contain zero bytes; otherwise libcurl would measure it as a
    // C string.
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    curl.easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());  // the request outlives the exchange
  }
  // Header lines come from callers, never from outside, but a line break would start another header.
  for (const auto& [name, value] : r.headers)
    if (name.find_first_of("\r\n:") == std::string::npos && value.find_first_of("\r\n") == std::string::npos)
      transfer->headers = curl.slist_append(transfer->headers, fmt::format("{}: {}", name, value).c_str());
  // An empty Expect header keeps libcurl from waiting for a "100 Continue" before a larger body.
  transfer->headers = curl.slist_append(transfer->headers, "Expect:");
  // libcurl does not copy the list, so it is freed only with the transfer.
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  return transfer;
}

void Finish(Transfer& transfer, CURLcode code) {
  HttpResponse& response = transfer.response;
  // Stays 0 when the exchange failed before any response came.
  long status = 0;
  Library()->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  if (code != CURLE_OK) {
    // The buffer holds the more exact message but may be empty, in which case the code's general
    // text is used.
    response.error = transfer.error[0] ? transfer.error : Library()->easy_strerror(code);
  } else if (status >= 400) {
    // To libcurl a 404 is a completed exchange, so the error is set here; status and body are
    // still handed on.
    response.error = fmt::format("HTTP {}", status);
  }
}

const HttpClient::Server* MountFor(const std::string& url) {
  // Looked through in the order of mounting: the first prefix that fits wins, even if a later one
  // is longer.
  for (const auto& [prefix, server] : State().mounts)
    if (url.starts_with(prefix)) return &server;
  return nullptr;
}

}  // namespace

int HttpClient::Send(HttpRequest request, Callback done) {
  Client& client = State();
  int id = client.nextId++;
  // Mounts come before the scheme check, so a mounted prefix may have any scheme. The server runs
  // right here, but its answer still waits for `Poll`.
  if (const Server* server = MountFor(request.url)) {
    HttpResponse response = (*server)(request);
    client.answers.push_back({id, request.url, std::move(response), std::move(done)});
  } else if (!HasAllowedScheme(request.url)) {
    HttpResponse refused;
    refused.error = "only http and https addresses are allowed";
    client.answers.push_back({id, request.url, std::move(refused), std::move(done)});
  } else if (!Library()) {
    HttpResponse refused;
    refused.error = "no HTTP library";
    client.answers.push_back({id, request.url, std::move(refused), std::move(done)});
  } else {
    // The library is known to be open on this branch, which `Prepare` and `Multi` rely on.
    auto transfer = Prepare(id, std::move(request), std::move(done));
    Library()->multi_add_handle(Multi(), transfer->easy);
    client.running.emplace(id, std::move(transfer));
  }
  return id;
}

void HttpClient::Cancel(int id) {
  Client& client = State();
  // An id can be running, waiting in `answers`, or in the batch `Poll` is delivering; the three
  // steps below cover these in turn, and an unknown id passes through them without effect.
  if (auto found = client.running.find(id); found != client.running.end()) {
    Library()->multi_remove_handle(client.multi, found->second->easy);
    client.running.erase(found);
  }
  std::erase_if(client.answers, [id](const Answer& answer) { return answer.id == id; });
  client.cancelledWhileDelivering.push_back(id);
}

void HttpClient::CancelAll() {
  Client& client = State();
  // The ids are gathered first because `Cancel` erases from the very containers being walked.
  std::vector<int> ids;
  for (const auto& [id, transfer] : client.running) ids.push_back(id);
  for (const Answer& answer : client.answers) ids.push_back(answer.id);
  for (int id : ids) Cancel(id);
}

void HttpClient::Poll() {
  Client& client = State();
  if (!client.running.empty()) {
    const Curl& curl = *Library();  // something runs: the library is open
    int active = 0;
    // Does whatever can be done now and returns without waiting for the network.
    curl.multi_perform(client.multi, &active);
    int left = 0;
    while (CURLMsg* message = curl.multi_info_read(client.multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // Read before the handle is removed, since the message is not valid after that.
      CURLcode code = message->data.result;
      curl.multi_remove_handle(client.multi, message->easy_handle);
      Finish(*transfer, code);
      // Taken out of the map so that response and callback can be moved on; the rest is freed at
      // the end of this round.
      auto owned = std::move(client.running.at(transfer->id));
      client.running.erase(transfer->id);
      client.answers.push_back({owned->id, owned->request.url, std::move(owned->response), std::move(owned->done)});
    }
  }
  // The batch is moved out because handlers may call `Send` or `Cancel`, which change `answers`.
  // An answer added meanwhile waits for the next poll.
  std::vector<Answer> answers = std::move(client.answers);
  client.answers.clear();
  // `Cancel` notes ids outside a delivery too, so old ones are dropped here.
  client.cancelledWhileDelivering.clear();
  for (Answer& answer : answers) {
    if (!answer.done || std::ranges::count(client.cancelledWhileDelivering, answer.id)) continue;
    // One handler's exception is logged and the remaining answers are still delivered.
    try {
      answer.done(answer.response);
    } catch (const std::exception& failure) {
      Log::Error("net: the handler of {} failed: {}", answer.url, failure.what());
    }
  }
  client.cancelledWhileDelivering.clear();
}

int HttpClient::Pending() {
  const Client& client = State();
  // Answers in the batch being delivered are no longer counted, so a handler does not find its own
  // exchange here.
  return static_cast<int>(client.running.size() + client.answers.size());
}

void HttpClient::Mount(std::string prefix, Server server) {
  // Keeps one server per prefix: mounting a prefix again replaces its server and moves it to the
  // end of the search order.
  Unmount(prefix);
  State().mounts.emplace_back(std::move(prefix), std::move(server));
}

void HttpClient::Unmount(const std::string& prefix) {
  std::erase_if(State().mounts, [&](const auto& mount) { return mount.first == prefix; });
}

}  // namespace korvath
