#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gui/form/Control.h"

// Which controls' accessible descriptions changed since assistive
// technology was last told them. |Shown| is what a front end shows the
// control with (a widget, a window handle).
template <class Shown>
class DescriptionChanges {
 public:
  // Watches |control|'s description from here on, if it has one.
  void Watch(const TControl& control, Shown shown) {
    if (control.AccessibleDescription) watched_.push_back({&control, shown, {}});
  }

  // Calls |tell(shown, description)| for each watched control whose
  // description differs from what it was last told, and for no other.
  template <class Teller>
  void Tell(Teller&& tell) {
    for (Watched& f : watched_) {
      std::string now = f.control->AccessibleDescription();
      if (now == f.told) continue;
      tell(f.shown, now);
      f.told = std::move(now);
    }
  }

  void Clear() { watched_.clear(); }

 private:
  struct Watched {
    const TControl* control;
    Shown shown;
    std::string told;
  };
  std::vector<Watched> watched_;
};
