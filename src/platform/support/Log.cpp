/*
 * Prints lines to standard error while echo is on and passes them to the listeners, with all state
 * shared behind one mutex.
 */
#include "platform/support/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace korvath {
namespace {

struct Listeners {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Listener>> entries;
  int nextToken = 1;
  bool echo = true;
};

Listeners& State() {
  static Listeners listeners;
  return listeners;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
  Listeners& state = State();
  std::vector<std::pair<int, Listener>> listeners;
  {
    std::lock_guard lock(state.mutex);
    // The precision in the format is needed because a string_view need not end in a null
    // character.
    if (state.echo)
      std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "error: " : "", int(line.size()), line.data());
    listeners = state.entries;  // a listener may add or remove listeners
  }
  // Runs on the copy with the lock released, so a listener can log without deadlocking. One
  // removed meanwhile by another may still receive this line.
  for (const auto& [token, listener] : listeners) listener(level, line);
}

int Log::AddListener(Listener listener) {
  Listeners& state = State();
  std::lock_guard lock(state.mutex);
  state.entries.emplace_back(state.nextToken, std::move(listener));
  // Tokens count up from 1 and are not reused after removal.
  return state.nextToken++;
}

void Log::RemoveListener(int token) {
  Listeners& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.entries, [token](const auto& entry) { return entry.first == token; });
}

void Log::SetEcho(bool echo) {
  Listeners& state = State();
  std::lock_guard lock(state.mutex);
  state.echo = echo;
}

}  // namespace korvath
