#pragma once

#include "gui/form/Backend.h"
#include "gui/form/Form.h"
#include "gui/win32/Windows.h"

// Makes the form's top-level window and a window for each of its controls,
// laid out at the screen's scale. The window takes the form's caption, its
// outer size and place (given at 96 dots per inch), its system colours and
// font, and its Tab order. The form's events go through |deliver|. What
// assistive technology hears of the controls goes through |annotations|,
// or through the system's own service when that is null.
HWND MakeFormWindow(TForm& form, const EventDelivery& deliver, IAccPropServices* annotations = nullptr);

// The game's window on this thread, owner of its error boxes; null when
// there is none.
HWND FormWindow();

// The window that shows |control| on the game's window; null if none does.
HWND ControlWindow(const TControl& control);

// Takes what the game's |window| does with |message| before it is
// dispatched: its shortcuts wherever the keyboard is, and Tab, Shift+Tab
// and the controls' keys as in any dialog. True when it was taken.
bool FormMessage(HWND window, MSG& message);
