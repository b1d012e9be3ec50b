#include "gui/win32/FocusRing.h"

#include <cwchar>

#include "gui/win32/Dpi.h"
#include "gui/win32/ImageWindow.h"

void PaintFocusRing(HWND window, HDC dc) {
  HWND focused = GetFocus();
  if (!focused || GetParent(focused) != window || !IsImageWindow(focused)) return;
  RECT ring;
  GetWindowRect(focused, &ring);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&ring), 2);
  const int width = Scaled(3, GetDpiForWindow(window));
  HBRUSH brush = GetSysColorBrush(COLOR_HIGHLIGHT);
  const RECT sides[] = {{ring.left - width, ring.top - width, ring.right + width, ring.top},
                        {ring.left - width, ring.bottom, ring.right + width, ring.bottom + width},
                        {ring.left - width, ring.top, ring.left, ring.bottom},
                        {ring.right, ring.top, ring.right + width, ring.bottom}};
  for (const RECT& side : sides) FillRect(dc, &side, brush);
}
