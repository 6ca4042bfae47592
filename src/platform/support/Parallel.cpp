/*
 * Hands out the indices from `onCaller` up through one atomic counter, so each goes to exactly one
 * thread, and joins the helpers before the first failure is thrown again.
 */
#include "platform/support/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace korvath {

// hardware_concurrency may answer 0 when it cannot tell; the lower bound turns that into 1.
size_t Parallel::MaxThreads() { return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8); }

void Parallel::ForEach(size_t count, const std::function<void(size_t)>& work, size_t onCaller) {
  onCaller = std::min(onCaller, count);
  std::atomic<size_t> next{onCaller};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto one = [&](size_t i) {
    try {
      work(i);
    } catch (...) {
      std::lock_guard<std::mutex> hold(failureLock);
      if (!failure) failure = std::current_exception();
    }
  };
  auto run = [&] {
    for (size_t i; (i = next.fetch_add(1)) < count;) one(i);
  };
  std::vector<std::thread> helpers;
  // With count 3 and onCaller 0 the caller and two helpers share the work; reserved calls keep the
  // caller busy, so one more thread is counted.
  size_t threads = std::min(MaxThreads(), count - onCaller + (onCaller > 0 ? 1 : 0));
  for (size_t t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(run);
    } catch (const std::system_error&) {
      break;  // no thread to be had: fewer do the work
    }
  }
  for (size_t i = 0; i < onCaller; ++i) one(i);
  run();
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace korvath
