/*
 * Notification calls from the game arrive as text through the plug-in bridge, and Serve turns them
 * into entries of one process-wide state. Frame later moves due entries from the schedule to the
 * shown list and passes each to the notice callback. Install and Uninstall both replace that
 * state, so schedules and records never carry over from one installation to the next.
 */
#include "desktop/NotificationsStandIn.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "desktop/Spawn.h"
#include "online/notifications/AndroidLocalPushNotifier.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/support/Log.h"
#include "platform/time/DeviceClock.h"

namespace korvath {

namespace {

struct State {
  NotificationsStandIn::Notice notice;
  std::map<int, NotificationsStandIn::Notification> scheduled;
  std::vector<std::string> channels;
  std::vector<NotificationsStandIn::Notification> shown;
};

State& S() {
  static State state;
  return state;
}

// The whole text must be a number that fits T: "12" gives 12, while "", "12x", " 12" and "+12"
// throw.
template <class T>
T Number(const std::string& text) {
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number: " + text);
  return value;
}

// A headless run (tests, the playtest) shows its notices in the log only.
bool HasRealDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return false;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

void ShowOnDesktop(const std::string& title, const std::string& text) {
  Log::Info("Notification: {}: {}", title, text);
  // The "--" ends option parsing, so a title that starts with a dash is still taken as text.
  if (HasRealDisplay() && ProgramOnPath("notify-send")) SpawnProgram({"notify-send", "--", title, text});
}

}  // namespace

void NotificationsStandIn::Install(Notice notice) {
  S() = State();
  // Frame calls the notice without testing it, so an empty one is replaced here.
  S().notice = notice ? std::move(notice) : Notice(&ShowOnDesktop);
  PluginBridge::Serve(std::string(AndroidLocalPushNotifier::kPluginClass), &NotificationsStandIn::Serve);
}

void NotificationsStandIn::Uninstall() {
  PluginBridge::Unserve(AndroidLocalPushNotifier::kPluginClass);
  S() = State();
}

void NotificationsStandIn::Frame() {
  State& s = S();
  if (s.scheduled.empty()) return;
  const int64_t now = DeviceClock::UtcNow().TicksCount();
  for (auto it = s.scheduled.begin(); it != s.scheduled.end();) {
    // An entry whose time equals now is already due. Entries due in the same frame are shown in
    // order of id, not of fire time.
    if (it->second.fireTicks > now) {
      ++it;
      continue;
    }
    // Copied first, because erasing destroys the entry; erase also returns the next position for
    // the loop.
    Notification due = it->second;
    it = s.scheduled.erase(it);
    s.shown.push_back(due);
    s.notice(due.title, due.text);
  }
}

const std::map<int, NotificationsStandIn::Notification>& NotificationsStandIn::Scheduled() { return S().scheduled; }
const std::vector<std::string>& NotificationsStandIn::Channels() { return S().channels; }
const std::vector<NotificationsStandIn::Notification>& NotificationsStandIn::Shown() { return S().shown; }

std::string NotificationsStandIn::Serve(std::string_view method, const std::vector<std::string>& args) {
  State& s = S();
  if (method == "CreateNotificationChannel" && !args.empty()) {
    s.channels.push_back(args[0]);
  } else if (method == "SendNotification" && args.size() == 5) {
    // The arguments are channel, id, title, text and fire ticks. Both numbers are parsed before
    // the table is touched, so a bad one throws and leaves an earlier notification of that id in
    // place.
    s.scheduled[Number<int>(args[1])] = {args[0], args[2], args[3], Number<int64_t>(args[4])};
  } else if (method == "CancelNotification" && args.size() == 1) {
    s.scheduled.erase(Number<int>(args[0]));
  } else {
    throw std::invalid_argument("the notification plug-in has no method " + std::string(method) + " with " +
                                std::to_string(args.size()) + " arguments");
  }
  return "";
}

}  // namespace korvath
