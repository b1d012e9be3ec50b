#pragma once

#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "gui/Backend.h"
#include "gui/Control.h"

// Keeps what assistive technology hears of each control in step with it:
// its name once, its description after every event that may change it,
// with one change notice a change.
class AccessibleControls {
 public:
  // Takes |control|'s name now and follows its description from here on.
  void Watch(const TControl& control, QWidget* widget);
  // Brings every followed description up to date.
  void Describe();
  // A delivery that runs each handler through |deliver|, then describes.
  static EventDelivery Around(std::shared_ptr<AccessibleControls> controls, EventDelivery deliver);

 private:
  std::vector<std::pair<const TControl*, QWidget*>> described_;
};
