#pragma once

#include <string>
#include <vector>

#include "gui/form/Control.h"

enum class TComboBoxStyle { csDropDown, csDropDownList };

// A drop-down list. ItemIndex is -1 when nothing is chosen.
class TComboBox : public TControl {
 public:
  static constexpr const char* kClassName = "TComboBox";

  std::vector<std::string> Items;
  int ItemIndex = -1;
  TComboBoxStyle Style = TComboBoxStyle::csDropDown;
  int ItemHeight = 13;
  TNotifyEvent OnChange;  // the user picked an entry
};
