#pragma once

#include <algorithm>

#include "gui/form/Control.h"
#include "gui/raster/Bitmap.h"

// What owns forms: the application object. It knows the detail of the
// screen a new window most likely opens on. A form it makes starts at that
// detail, so the form's pictures are read once at the right detail instead
// of being read and then changed.
class TComponent : public TObject {
 public:
  int ScreenDetail() const { return screenDetail_; }
  void SetScreenDetail(int detail) { screenDetail_ = std::clamp(detail, 1, TBitmap::kMaxDetail); }

 private:
  int screenDetail_ = 1;
};
