#pragma once

#include <functional>
#include <string>

#include "gui/form/ControlView.h"
#include "gui/raster/Rect.h"

// The root of everything an event names as its Sender.
class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A control on a form: where it sits in the form's client area, and the one
// view through which the front end learns what of it must be shown again.
class TControl : public TObject {
 public:
  std::string Name;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  int TabOrder = -1;

  // The front end's view of the control, the one thing that shows it, so
  // one view suffices. A control with none (in a test, or before the front
  // end has made its view) tells no one what changed.
  void Attach(ControlView* view) { view_ = view; }
  void Detach() { view_ = nullptr; }

  // Gives the control the keyboard, where the front end can.
  void SetFocus() const {
    if (view_) view_->TakeFocus();
  }

  // What assistive technology says of the control: a name, and a
  // description that, when given, follows what the control shows.
  std::string AccessibleName;
  std::function<std::string()> AccessibleDescription;

  // The control's window is now on a screen of |detail| device pixels to a
  // logical one; a control that holds pictures brings them to it.
  virtual void UseScreenDetail(int /*detail*/) {}

 protected:
  // Tells the view that |area| (half-open, control pixels) changed.
  void Invalidate(const TRect& area) const {
    if (view_) view_->Redraw(area);
  }
  // Tells the view that Width or Height changed.
  void Resized() const {
    if (view_) view_->Resized();
  }

 private:
  ControlView* view_ = nullptr;
};
