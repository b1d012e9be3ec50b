#include "gui/win32/FocusRing.h"

#include "gui/win32/ImageWindow.h"

void PaintFocusRing(HWND window, HDC dc) {
  HWND focused = GetFocus();
  if (!focused || GetParent(focused) != window || !IsImageWindow(focused)) return;
  RECT inside;
  GetWindowRect(focused, &inside);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&inside), 2);
  const RECT ring = FocusRingArea(focused);
  HBRUSH brush = GetSysColorBrush(COLOR_HIGHLIGHT);
  const RECT sides[] = {{ring.left, ring.top, ring.right, inside.top},
                        {ring.left, inside.bottom, ring.right, ring.bottom},
                        {ring.left, inside.top, inside.left, inside.bottom},
                        {inside.right, inside.top, ring.right, inside.bottom}};
  for (const RECT& side : sides) FillRect(dc, &side, brush);
}
