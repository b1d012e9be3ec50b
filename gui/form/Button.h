/*
 * Adds a caption and a click event to a plain control.
 */
#pragma once

#include <string>

#include "gui/form/Control.h"

class TButton : public TControl {
 public:
  static constexpr const char* kClassName = "TButton";

  std::string Caption;
  TNotifyEvent OnClick;
};
