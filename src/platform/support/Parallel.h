#pragma once
#include <cstddef>
#include <functional>

namespace korvath {

/// Work spread over a few threads of the moment, for start-up jobs whose pieces share nothing.
class Parallel {
 public:
  /// Calls `work(i)` for every i below `count`, on up to `MaxThreads()` threads (the caller's among them), and
  /// returns when every call has. The first `onCaller` calls run on the calling thread, before it helps with
  /// the rest: work whose libraries keep state per thread (Pango's font map) belongs there. The calls must not
  /// touch one another's data; an exception is kept and thrown again here, once every thread is done.
  static void ForEach(size_t count, const std::function<void(size_t)>& work, size_t onCaller = 0);
  /// The threads `ForEach` uses at most: the machine's cores, eight at most.
  static size_t MaxThreads();
};

}  // namespace korvath
