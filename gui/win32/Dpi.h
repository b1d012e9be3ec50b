#pragma once

#include "gui/win32/Windows.h"

// Lengths in the description are at 96 dots per inch; a window on a screen
// of |dpi| is laid out at dpi / 96.
inline int Scaled(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), 96); }
