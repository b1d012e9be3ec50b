#include "gui/ScreenDetail.h"

#include <algorithm>
#include <cmath>

#include "gui/Bitmap.h"

namespace {
int g_screenDetail = 1;
}

int ScreenDetail() { return g_screenDetail; }

void SetScreenDetail(int detail) { g_screenDetail = std::clamp(detail, 1, TBitmap::kMaxDetail); }

int DetailForRatio(double ratio) {
  // A ratio a rounding step above a whole one (1.0000001) is that one.
  if (!std::isfinite(ratio)) return 1;
  return std::clamp(static_cast<int>(std::ceil(ratio - 1e-6)), 1, TBitmap::kMaxDetail);
}
