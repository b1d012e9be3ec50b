#pragma once

#include <set>
#include <string>
#include <vector>

#include "gui/form/Control.h"
#include "gui/services/DescriptionChanges.h"
#include "gui/win32/Windows.h"

// Keeps what assistive technology hears of each control in step with it,
// by annotating the system's own accessible objects. A control's name and
// role are set once. Its description is brought up to date after every
// event that may change it, with one change notice for each change. A
// description that follows the game also sends a live region's notice,
// which a screen reader reads out.
class AccessibleControls {
 public:
  // Annotates through |services|, or the system's own when null.
  explicit AccessibleControls(IAccPropServices* services = nullptr);
  ~AccessibleControls();
  AccessibleControls(const AccessibleControls&) = delete;
  AccessibleControls& operator=(const AccessibleControls&) = delete;

  // Names |window| as |control| is named, gives it |role| (a ROLE_SYSTEM_
  // value; 0 keeps the system's), and watches its description from here on.
  void Watch(const TControl& control, HWND window, long role);
  // Brings every watched description up to date.
  void Describe();
  // Takes the annotations back, while the windows still exist.
  void Forget();

 private:
  IAccPropServices* services_ = nullptr;
  std::vector<HWND> annotated_;
  DescriptionChanges<HWND> described_;
  std::set<HWND> told_;  // the windows told a description at least once
};
