#pragma once

#include "gui/win32/Windows.h"

// Lengths in the description are at 96 dots per inch; a window on a screen
// of |dpi| is laid out at dpi / 96.
inline int Scaled(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), 96); }

// What Windows 10 version 1607 brought for screens of different scales is
// looked up as the program runs. Imported instead, it would stop an older
// Windows from starting the program, in the loader's words rather than
// ours.
//
// Whether this Windows has it; the calls below need it.
bool HasScreenScales();
UINT SystemDpi();
UINT WindowDpi(HWND window);
// |rect|, a client area, grown to the outer size of a window of |style| at
// |dpi|.
void FrameAt(RECT& rect, DWORD style, UINT dpi);

// The scale the game's |window|, or a control on it, is laid out at: the
// one its screen gave it when it opened, or the last WM_DPICHANGED; any
// other window's own.
UINT LaidOutDpi(HWND window);
