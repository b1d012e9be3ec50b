#pragma once

#include <functional>
#include <string>

#include "gui/raster/Rect.h"

// The root of everything an event names as its Sender.
class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A control on a form: where it sits in the form's client area, and a hook
// through which the back end learns that part of it must be drawn again.
class TControl : public TObject {
 public:
  std::string Name;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  int TabOrder = -1;

  // Set by the back end, the one thing that shows a control, so one
  // listener each suffices: told the area (half-open, control pixels) to
  // redraw, and that the control's size changed.
  std::function<void(const TRect&)> OnInvalidate;
  std::function<void()> OnResize;
  // Set by the back end: gives the control the keyboard.
  std::function<void()> OnFocus;

  // Gives the control the keyboard, where the back end can.
  void SetFocus() const {
    if (OnFocus) OnFocus();
  }

  // What assistive technology says of the control: a name, and a
  // description that, when given, follows what the control shows.
  std::string AccessibleName;
  std::function<std::string()> AccessibleDescription;

  // The control's window is now on a screen of |detail| device pixels to a
  // logical one; a control that holds pictures brings them to it.
  virtual void UseScreenDetail(int /*detail*/) {}

 protected:
  void Invalidate(const TRect& area) const {
    if (OnInvalidate) OnInvalidate(area);
  }
};
