#pragma once

#include "gui/win32/Windows.h"

// Handles the shortcuts (Ctrl and a letter) of the form shown by |window|
// wherever the keyboard is in it; true when |message| was one.
bool FormShortCut(HWND window, const MSG& message);
