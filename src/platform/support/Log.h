#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace korvath {

/// The log: info and error lines, to standard error and to every listener. Tests and the playtest listen and
/// fail on error lines they did not expect.
class Log {
 public:
  enum class Level { Info, Error };
  using Listener = std::function<void(Level, std::string_view)>;

  static void Write(Level level, std::string_view line);
  template <class... A>
  static void Info(fmt::format_string<A...> format, A&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<A>(args)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> format, A&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<A>(args)...));
  }

  /// Adds a listener; returns a token for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int token);
  /// Whether lines also go to standard error (on by default).
  static void SetEcho(bool echo);
};

}  // namespace korvath
