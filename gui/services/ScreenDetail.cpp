#include "gui/services/ScreenDetail.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "gui/raster/Bitmap.h"

namespace {

// A browser gives a zoom's ratio in single precision (110 % as
// 1.100000023841858), good to one part in 2^24; the product of a length
// and the ratio is off by as much, relatively. A product less than this
// part of itself past a whole number is that number: sixteen times the
// noise, and far below the fraction any real length and ratio leave.
constexpr double kRoundingAllowance = 1e-6;

}  // namespace

int DevicePixels(int logical, double ratio, int measured) {
  if (measured > 0) return measured;
  if (logical <= 0) return 0;
  if (!std::isfinite(ratio) || ratio <= 0) return logical;
  const double product = logical * ratio;
  const double rounded = std::ceil(product - product * kRoundingAllowance);
  return rounded >= double{INT_MAX} ? INT_MAX : static_cast<int>(rounded);
}

bool RatioIsDetail(double ratio, int detail) {
  return std::isfinite(ratio) && std::abs(ratio - detail) <= detail * kRoundingAllowance;
}

int DetailForRatio(double ratio) {
  // A ratio a rounding step above a whole one (1.0000001) is that one.
  return std::clamp(DevicePixels(1, ratio), 1, TBitmap::kMaxDetail);
}
