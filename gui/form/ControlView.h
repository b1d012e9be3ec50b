#pragma once

#include "gui/raster/Rect.h"

// What shows a control on the screen: the front end's widget, window or
// canvas for it. The control tells its view what the player must see
// change. A view is attached to one control, once, when the front end makes
// it (TControl::Attach), and comes off it by itself when either of the two
// is destroyed, whichever goes first: a form torn down before its front end
// leaves the views nothing to reach.
class ControlView {
 public:
  ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;
  virtual ~ControlView() {
    if (attachedAs_) *attachedAs_ = nullptr;
  }

  // Part of the control, |area| (half-open, control pixels), must be drawn
  // again.
  virtual void Redraw(const TRect& area) = 0;
  // The control's Width or Height changed.
  virtual void Resized() = 0;
  // The game hands the control the keyboard; a view whose control takes no
  // keys leaves the keyboard where it is.
  virtual void TakeFocus() = 0;

 private:
  friend class TControl;
  // The attached control's own pointer to this view, so that the view can
  // take itself off without knowing the control; null before, and once
  // either is gone.
  ControlView** attachedAs_ = nullptr;
};
