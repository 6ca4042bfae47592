#pragma once
#include <cstddef>

namespace korvath::testing {

/// Counts the heap allocations of the test binary (global operator new is replaced in AllocationCounter.cpp).
size_t AllocationCount();

/// The allocations made while it lives.
class CountAllocations {
 public:
  CountAllocations() : _start(AllocationCount()) {}
  size_t Made() const { return AllocationCount() - _start; }

 private:
  size_t _start;
};

}  // namespace korvath::testing
