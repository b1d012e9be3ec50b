#pragma once

#include "gui/raster/Rect.h"

// What shows a control on the screen: the front end's widget, window or
// canvas for it. The control tells its view what the player must see
// change; the view is attached once, when the front end makes it, and
// detached once, before it is destroyed.
class ControlView {
 public:
  virtual ~ControlView() = default;
  // Part of the control, |area| (half-open, control pixels), must be drawn
  // again.
  virtual void Redraw(const TRect& area) = 0;
  // The control's Width or Height changed.
  virtual void Resized() = 0;
  // The game hands the control the keyboard; a view whose control takes no
  // keys leaves the keyboard where it is.
  virtual void TakeFocus() = 0;
};
