/*
 * Declares a button control: a caption and a click event.
 */
#pragma once

#include <string>

#include "gui/Control.h"

class TButton : public TControl {
 public:
  std::string Caption;
  TNotifyEvent OnClick;
};
