#include "gui/services/Input.h"

#include <cmath>
#include <cstdint>

TShiftState ShiftStateOf(const HeldKeys& held) {
  TShiftState shift = 0;
  if (held.shift) shift |= ssShift;
  if (held.ctrl) shift |= ssCtrl;
  if (held.alt) shift |= ssAlt;
  if (held.left) shift |= ssLeft;
  if (held.right) shift |= ssRight;
  if (held.middle) shift |= ssMiddle;
  if (held.doubleClick) shift |= ssDouble;
  return shift;
}

bool KeyIsTheGames(const HeldKeys& held) { return !held.logo; }

bool IsShortCutPress(const HeldKeys& held) { return held.ctrl && !held.alt && !held.shift && !held.logo; }

int LogicalPixel(int device, int dpi) {
  if (dpi <= 0) dpi = 96;  // a window the system knows no scale for is at 100 %
  // In integers, so that no rounding of 96 / dpi moves a pixel's edge.
  const std::int64_t scaled = std::int64_t{device} * 96;
  std::int64_t q = scaled / dpi;
  if (scaled % dpi != 0 && scaled < 0) --q;
  return static_cast<int>(q);
}

int LogicalPixel(double position) { return static_cast<int>(std::floor(position)); }
