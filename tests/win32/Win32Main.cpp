// The Windows front end's tests: the process aware of each screen's scale,
// as the game's manifest declares it, and the system's services started as
// the game starts them (COM, the controls, the screen's detail); then every
// test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "gui/win32/Win32Backend.h"
#include "gui/win32/Windows.h"

std::size_t g_refuseAllocationsFrom = 0;

// The replacements pair malloc with free; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (g_refuseAllocationsFrom != 0 && size >= g_refuseAllocationsFrom) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_refuseAllocationsFrom != 0 && size >= g_refuseAllocationsFrom) return nullptr;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Unaware, a process is shown scaled by the system, and what it reads
  // back from the screen is not what it drew.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const auto backend = MakeWin32Backend();
  backend->Initialize();
  return RUN_ALL_TESTS();
}
