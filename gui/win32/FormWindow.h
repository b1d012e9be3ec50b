#pragma once

#include "gui/Backend.h"
#include "gui/Form.h"
#include "gui/win32/Windows.h"

// The form's top-level window and a window for each of its controls, laid
// out at the screen's scale: the caption, the outer size and place the form
// gives (at 96 dots per inch), its system colours and font, and the Tab
// order. The form's events go through |deliver|. What assistive technology
// hears of the controls goes through |annotations|, or the system's own
// service when null.
HWND MakeFormWindow(TForm& form, const EventDelivery& deliver, IAccPropServices* annotations = nullptr);

// The game's window, owner of its error boxes; null before it is made.
HWND FormWindow();

// The window that shows |control| on the game's window; null if none does.
HWND ControlWindow(const TControl& control);

// Handles the form's shortcuts (Ctrl and a letter) wherever the keyboard
// is; true when |message| was one.
bool FormShortCut(const MSG& message);
