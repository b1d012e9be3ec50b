#pragma once

#include "gui/form/Backend.h"
#include "gui/form/Image.h"
#include "gui/win32/Windows.h"

// A window of ours that shows a picture control's bitmap at its top-left
// corner: its device pixels one to one where the screen's scale is the
// bitmap's detail, else smoothly scaled. Presses (any button, double
// clicks too) and, for a control with a key handler, the arrow keys go to
// the control through |deliver|.
HWND MakeImageWindow(TImage& image, const EventDelivery& deliver, HWND parent, UINT dpi);

// Whether |window| is one that MakeImageWindow made.
bool IsImageWindow(HWND window);

// What the keyboard's mark around picture window |window| covers, in its
// parent's coordinates: the window, and a ring three logical pixels wide.
RECT FocusRingArea(HWND window);
