/*
 * Takes a view off its control as the view is destroyed.
 */
#include "gui/form/ControlView.h"

#include "gui/form/Control.h"

ControlView::~ControlView() {
  if (control_) control_->Detach(this);
}
