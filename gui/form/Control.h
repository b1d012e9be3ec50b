#pragma once

#include <functional>
#include <stdexcept>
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
  TControl() = default;
  // A copy would share the view, which shows one control.
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  // Tells the view, if one is attached, that the control's pointer to it
  // is gone, so that the view, destroyed later, does not clear it. The
  // view still holds the control itself: ControlView says why it never
  // uses it past this point.
  ~TControl() override {
    if (view_) view_->attachedAs_ = nullptr;
  }

  std::string Name;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  int TabOrder = -1;

  // The front end's view of the control, the one thing that shows it, so
  // one view suffices. A control with none (in a test, or before the front
  // end has made its view) tells no one what changed. Attaching a second
  // view, or a view that shows another control, is a fault in the program
  // and throws std::logic_error: the first view would go on showing a
  // control that no longer tells it anything.
  void Attach(ControlView* view) {
    if (view == view_) return;
    if (view_ || view->attachedAs_) throw std::logic_error("a control and its view are attached to each other only");
    view_ = view;
    view->attachedAs_ = &view_;
  }
  // Takes |view| off the control, where it is the one attached; any other
  // view stays.
  void Detach(ControlView* view) {
    if (view != view_ || !view) return;
    view_->attachedAs_ = nullptr;
    view_ = nullptr;
  }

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
