#pragma once

#include <cstddef>

// While one of these lives, the program's operator new refuses some
// allocations with std::bad_alloc, as when memory runs out. Linked into a
// test program, RefusedAllocations.cpp replaces operator new for all of it.

// Every allocation of at least |bytes| bytes.
class RefuseLargeAllocations {
 public:
  explicit RefuseLargeAllocations(std::size_t bytes);
  ~RefuseLargeAllocations();
  // Whether one was refused since this was made.
  bool Refused() const;
  RefuseLargeAllocations(const RefuseLargeAllocations&) = delete;
  RefuseLargeAllocations& operator=(const RefuseLargeAllocations&) = delete;
};

// The |n|-th allocation from now (1 the next), and no other; Refused() says
// whether it came.
class RefuseAllocationNumber {
 public:
  explicit RefuseAllocationNumber(long n);
  ~RefuseAllocationNumber();
  bool Refused() const;
  RefuseAllocationNumber(const RefuseAllocationNumber&) = delete;
  RefuseAllocationNumber& operator=(const RefuseAllocationNumber&) = delete;
};
