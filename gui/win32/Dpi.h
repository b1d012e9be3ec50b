#pragma once

#include "gui/win32/Windows.h"

// Lengths in the description are at 96 dots per inch; a window on a screen
// of |dpi| is laid out at dpi / 96.
inline int Scaled(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), 96); }

// The scale the game's |window|, or a control on it, is laid out at: the
// one its screen gave it when it opened, or the last WM_DPICHANGED; any
// other window's own.
UINT LaidOutDpi(HWND window);
