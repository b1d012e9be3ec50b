#pragma once

#include "gui/raster/Rect.h"

// What shows a control on the screen: the front end's widget, window or
// canvas for it. The control tells its view what the player must see
// change. A view is attached to one control, once, when the front end makes
// it (TControl::Attach), and comes off it by itself when either of the two
// is destroyed, whichever goes first: the control stops reaching its view,
// and the view stops clearing the control's pointer to it.
//
// A view still holds its control, to paint it and hand it the player's
// presses and keys, so a view must not outlive its control while events can
// still arrive. Each front end keeps to this, as the application destroys
// its forms only after Backend::Run has returned: Qt's window is destroyed
// as Run returns; the Windows API's windows are destroyed before its message
// loop ends; and the web page's Run never returns, so its forms stay.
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
