#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

/// The local-notification plug-in on the desktop.
///
/// It keeps a table of scheduled notifications by id: sending one replaces the earlier one of that id, and
/// cancelling removes it. Each frame, one that has fallen due on the device clock is taken from the table and
/// shown as a desktop notice: by `notify-send` when it is on PATH and the game has a real display, and always as
/// an information line. Channels and shown notices are recorded for tests.
class NotificationsStandIn {
 public:
  struct Notification {
    std::string channel, title, text;
    int64_t fireTicks = 0;  // UTC ticks since year 1
  };
  /// Shows one notice; replaceable by tests.
  using Notice = std::function<void(const std::string& title, const std::string& text)>;

  static void Install(Notice notice = nullptr);
  static void Uninstall();
  /// Shows what has fallen due; the desktop host calls this once a frame.
  static void Frame();

  static const std::map<int, Notification>& Scheduled();
  static const std::vector<std::string>& Channels();
  static const std::vector<Notification>& Shown();

 private:
  static std::string Serve(std::string_view method, const std::vector<std::string>& args);
};

}  // namespace korvath
