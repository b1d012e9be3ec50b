#pragma once

#include "gui/form/Backend.h"
#include "gui/form/Control.h"
#include "gui/win32/Windows.h"

// How each kind of control is shown. A table holds one entry for each
// control class and is looked up by the control's class.
struct ControlKind {
  // A window for the control inside |parent|, laid out at |dpi|.
  HWND (*make)(TControl& control, const EventDelivery& deliver, HWND parent, UINT dpi);
  // Answers a notice the control's window sent its parent (WM_COMMAND).
  void (*notice)(TControl& control, HWND window, WORD code, const EventDelivery& deliver);
  // Logical pixels below the control's own height that its window takes:
  // an open list hangs there.
  int below;
  // What assistive technology is told the control is (a ROLE_SYSTEM_
  // value); 0 keeps the system's word for its window.
  long role;
};

// The kind of |control|; null for a control with no window of its own.
const ControlKind* KindOf(const TControl& control);
