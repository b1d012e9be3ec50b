#include "tests/support/RefusedAllocations.h"

#include <cstdlib>
#include <new>

namespace {

// Allocations of at least this many bytes fail; 0 for none.
std::size_t g_refuseFrom = 0;
// Allocations left before the one that fails; 0 for none. Set and read on
// the test's thread; other threads' allocations may count too, which only
// moves which one fails.
long g_countdown = 0;
bool g_refused = false;

bool g_refusedLarge = false;

bool Refuse(std::size_t size) {
  if (g_refuseFrom != 0 && size >= g_refuseFrom) return g_refusedLarge = true;
  if (g_countdown > 0 && --g_countdown == 0) return g_refused = true;
  return false;
}

}  // namespace

// The replacements pair malloc with free; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (Refuse(size)) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The no-throw form too (GoogleTest uses it): whatever the deletes free
// must come from malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (Refuse(size)) return nullptr;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

RefuseLargeAllocations::RefuseLargeAllocations(std::size_t bytes) {
  g_refusedLarge = false;
  g_refuseFrom = bytes;
}
bool RefuseLargeAllocations::Refused() const { return g_refusedLarge; }
RefuseLargeAllocations::~RefuseLargeAllocations() { g_refuseFrom = 0; }

RefuseAllocationNumber::RefuseAllocationNumber(long n) {
  g_refused = false;
  g_countdown = n;
}
RefuseAllocationNumber::~RefuseAllocationNumber() { g_countdown = 0; }
bool RefuseAllocationNumber::Refused() const { return g_refused; }
