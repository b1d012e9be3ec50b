#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "gui/form/Backend.h"
#include "gui/form/Form.h"
#include "gui/win32/Accessibility.h"
#include "gui/win32/Windows.h"

// What the game's window keeps beside its form: the windows of its
// controls, its font, and what assistive technology hears of them. The
// window owns it, from its making to its end.
struct FormState {
  TForm& form;
  // Shared with the delivery, which the controls' windows hold copies of
  // and which a handler that runs a modal loop may call after the window
  // is gone.
  std::shared_ptr<AccessibleControls> accessible;
  EventDelivery deliver;  // the application's, then the descriptions brought up to date
  HFONT font = nullptr;
  std::vector<std::pair<HWND, TControl*>> controls;
  UINT dpi = 96;           // the scale it is laid out at
  HWND focused = nullptr;  // the control that had the keyboard when the window was left
};

// The state of a window of the game's class; null for any other window.
FormState* StateOf(HWND window);
