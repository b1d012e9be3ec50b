#include "gui/win32/OurClass.h"

#include <cwchar>

bool RegisterOurClass(const OurClass& ours) {
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  c.style = ours.style;
  c.lpfnWndProc = ours.procedure;
  c.hInstance = GetModuleHandleW(nullptr);
  c.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  c.hbrBackground = ours.background;
  c.hIcon = ours.icon;
  c.lpszClassName = ours.name;
  return RegisterClassExW(&c) != 0;
}

bool IsOfClass(HWND window, const wchar_t* name) {
  // Room for any name of ours: a longer name is cut short, and then
  // differs from ours.
  wchar_t read[32];
  return GetClassNameW(window, read, 32) && wcscmp(read, name) == 0;
}
