#pragma once

#include <vector>

#include "gui/form/ControlView.h"

// A control's view with no screen: it keeps what the control asked of it,
// in order, for a test to read.
struct RecordingView : ControlView {
  void Redraw(const TRect& area) override { areas.push_back(area); }
  void Resized() override { ++resizes; }
  void TakeFocus() override { ++focuses; }

  std::vector<TRect> areas;  // half-open, control pixels
  int resizes = 0;
  int focuses = 0;
};
