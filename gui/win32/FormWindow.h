#pragma once

#include "gui/Backend.h"
#include "gui/Form.h"
#include "gui/win32/Windows.h"

// The form's top-level window and a window for each of its controls, laid
// out at the screen's scale: the caption, the outer size and place the form
// gives (at 96 dots per inch), its system colours and font, and the Tab
// order. The form's events go through |deliver|.
HWND MakeFormWindow(TForm& form, const EventDelivery& deliver);

// The game's window, owner of its error boxes; null before it is made.
HWND FormWindow();

// Handles the form's shortcuts (Ctrl and a letter) wherever the keyboard
// is; true when |message| was one.
bool FormShortCut(const MSG& message);
