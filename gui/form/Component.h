#pragma once

#include <algorithm>

#include "gui/form/Control.h"
#include "gui/raster/Bitmap.h"

// What owns forms: the application object. It knows the screen a new
// window most likely opens on, and a form made by it starts at that
// screen's detail, so that its pictures are read at it once, not read and
// then changed.
class TComponent : public TObject {
 public:
  int ScreenDetail() const { return screenDetail_; }
  void SetScreenDetail(int detail) { screenDetail_ = std::clamp(detail, 1, TBitmap::kMaxDetail); }

 private:
  int screenDetail_ = 1;
};
