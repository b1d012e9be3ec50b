// The Windows front end's tests: the process aware of each screen's scale,
// as the game's manifest declares it, and the system's services started as
// the game starts them (COM, the controls, the screen's detail); then every
// test.

#include <gtest/gtest.h>

#include "gui/win32/Win32Backend.h"
#include "gui/win32/Windows.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Unaware, a process is shown scaled by the system, and what it reads
  // back from the screen is not what it drew.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const auto backend = MakeWin32Backend();
  backend->Initialize();
  return RUN_ALL_TESTS();
}
