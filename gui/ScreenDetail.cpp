/*
 * Keeps one detail factor for the whole program and converts the pictures of a form's image
 * controls when it changes.
 */
#include "gui/ScreenDetail.h"

#include <algorithm>
#include <cmath>

#include "gui/AreaScale.h"
#include "gui/Bitmap.h"
#include "gui/Form.h"
#include "gui/Image.h"

namespace {
int g_screenDetail = 1;
}

int ScreenDetail() { return g_screenDetail; }

void SetScreenDetail(int detail) { g_screenDetail = std::clamp(detail, 1, TBitmap::kMaxDetail); }

int DetailForRatio(double ratio) {
  // A ratio a rounding step above a whole one (1.0000001) is that one.
  if (!std::isfinite(ratio)) return 1;
  // 1.25 gives 2, and a ratio of zero or less gives 1.
  return std::clamp(static_cast<int>(std::ceil(ratio - 1e-6)), 1, TBitmap::kMaxDetail);
}

void UseScreenDetail(TForm& form, int detail) {
  SetScreenDetail(detail);
  for (const auto& control : form.Controls())
    if (auto* image = dynamic_cast<TImage*>(control.get()); image && image->Picture.HasGraphic())
      ChangeDetail(image->Picture.Bitmap(), ScreenDetail());
}
