#pragma once

#include <set>
#include <string>
#include <vector>

#include "gui/form/Control.h"
#include "gui/services/DescriptionChanges.h"
#include "gui/win32/Windows.h"

// Keeps what assistive technology hears of each control in step with it,
// by annotating the system's own accessible objects: a name and a role
// once, the description after every event that may change it, with one
// change notice a change, and for a description that follows the game,
// a live region's notice, which a screen reader says.
class AccessibleControls {
 public:
  // Annotates through |services|, or the system's own when null.
  explicit AccessibleControls(IAccPropServices* services = nullptr);
  ~AccessibleControls();
  AccessibleControls(const AccessibleControls&) = delete;
  AccessibleControls& operator=(const AccessibleControls&) = delete;

  // Names |window| as |control| is named, gives it |role| (a ROLE_SYSTEM_
  // value; 0 keeps the system's), and follows its description from here on.
  void Watch(const TControl& control, HWND window, long role);
  // Brings every followed description up to date.
  void Describe();
  // Takes the annotations back, while the windows still exist.
  void Forget();

 private:
  IAccPropServices* services_ = nullptr;
  std::vector<HWND> annotated_;
  DescriptionChanges<HWND> described_;
  std::set<HWND> told_;  // the windows told a description at least once
};
