#pragma once

#include <cwchar>

#include "gui/win32/Windows.h"

// Whether |window| was made from the window class named |className|. Our
// class names are shorter than the buffer, so a longer name that the
// system cuts to fit never matches one of them.
inline bool IsWindowOfClass(HWND window, const wchar_t* className) {
  wchar_t name[16];
  return GetClassNameW(window, name, 16) && std::wcscmp(name, className) == 0;
}
