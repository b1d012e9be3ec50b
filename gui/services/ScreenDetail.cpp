#include "gui/services/ScreenDetail.h"

#include <algorithm>
#include <cmath>

#include "gui/raster/Bitmap.h"

int DetailForRatio(double ratio) {
  // A ratio a rounding step above a whole one (1.0000001) is that one.
  if (!std::isfinite(ratio)) return 1;
  return std::clamp(static_cast<int>(std::ceil(ratio - 1e-6)), 1, TBitmap::kMaxDetail);
}
