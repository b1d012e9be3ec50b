#pragma once

#include "gui/win32/Windows.h"

// What sets one window class of ours apart from the others; everything
// else they share is filled in by RegisterOurClass.
struct OurClass {
  const wchar_t* name;
  WNDPROC procedure;
  UINT style = 0;
  HBRUSH background = nullptr;  // none: the window paints all of itself
  HICON icon = nullptr;
};

// Registers |ours| with this module and the arrow cursor, and says whether
// the system took it. Each caller registers its class once per process.
bool RegisterOurClass(const OurClass& ours);

// Whether |window| was made from the class named |name|, so that the state
// behind it may be read as that class's.
bool IsOfClass(HWND window, const wchar_t* name);
