#pragma once

#include <QWidget>

#include "gui/form/Control.h"
#include "gui/services/DescriptionChanges.h"

// Gives our widgets the roles that say what they are, where Qt's defaults
// say otherwise. The top-level window is a window (a frame, to AT-SPI), not
// a client area, and a picture is a graphic (an image). |window| is the
// form's top-level widget. The roles are installed once for the process.
void UseAccessibleRoles(QWidget& window);
// Whether |widget| is a form's top-level window, as UseAccessibleRoles
// marked it.
bool IsFormWindow(const QWidget& widget);

// Keeps what assistive technology hears of each control in step with it:
// its name once, its description after every event that may change it,
// with one change notice a change.
class AccessibleControls {
 public:
  // Takes |control|'s name now and follows its description from here on.
  void Watch(const TControl& control, QWidget* widget);
  // Brings every followed description up to date.
  void Describe();

 private:
  DescriptionChanges<QWidget*> described_;
};
