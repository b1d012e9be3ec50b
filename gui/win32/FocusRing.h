#pragma once

#include "gui/win32/Windows.h"

// The keyboard's mark around a picture control of |window| that has the
// keyboard: a ring in the highlight colour just outside it, painted by
// |window| itself, so that the picture never changes for it.
void PaintFocusRing(HWND window, HDC dc);
