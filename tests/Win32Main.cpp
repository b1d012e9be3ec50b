// The Windows front end's tests: the system's services started as the game
// starts them (COM, the controls, the screen's detail), then every test.

#include <gtest/gtest.h>

#include "gui/win32/Win32Backend.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const auto backend = MakeWin32Backend();
  backend->Initialize();
  return RUN_ALL_TESTS();
}
