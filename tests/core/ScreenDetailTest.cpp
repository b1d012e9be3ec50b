// How logical pixels become device pixels, at the ratios browsers and
// desktops give: a zoom's ratio comes in single precision, so a length that
// covers a whole number of device pixels may come out a hair above it.

#include <gtest/gtest.h>

#include <cmath>

#include "gui/services/ScreenDetail.h"

namespace {

// A browser's ratio for a zoom: the nearest single-precision value, read
// as a double (110 % is 1.100000023841858).
double Zoom(float ratio) { return static_cast<double>(ratio); }

TEST(ScreenDetail, DevicePixelsAreWhatTheScreenShows) {
  struct Case {
    int line, logical;
    double ratio;
    int measured, expected;
  };
  for (const Case& c : {
           // The board's 360 pixels at each zoom cover what the screen
           // measures for them: 360 at 110 % is 396.000009 in single
           // precision, which rounded up without allowance was 397.
           Case{__LINE__, 360, Zoom(1.1f), 0, 396},
           Case{__LINE__, 360, Zoom(1.25f), 0, 450},
           Case{__LINE__, 360, Zoom(1.5f), 0, 540},
           Case{__LINE__, 360, Zoom(1.75f), 0, 630},
           Case{__LINE__, 360, Zoom(2.2f), 0, 792},
           Case{__LINE__, 360, Zoom(2.5f), 0, 900},
           Case{__LINE__, 360, Zoom(3.3f), 0, 1188},
           Case{__LINE__, 360, 1.1, 0, 396},  // a desktop's scale, in double precision
           Case{__LINE__, 360, 1, 0, 360},
           // A length that ends inside a device pixel covers it.
           Case{__LINE__, 105, Zoom(1.1f), 0, 116},
           Case{__LINE__, 36, Zoom(1.1f), 0, 40},
           Case{__LINE__, 105, Zoom(1.5f), 0, 158},
           Case{__LINE__, 1, Zoom(3.3f), 0, 4},
           // What the platform measured is taken as it is.
           Case{__LINE__, 360, Zoom(1.1f), 397, 397},
           Case{__LINE__, 105, Zoom(1.1f), 115, 115},
           // Nothing to cover, or no ratio to go by.
           Case{__LINE__, 0, 2, 0, 0},
           Case{__LINE__, -5, 2, 0, 0},
           Case{__LINE__, 360, 0, 0, 360},
           Case{__LINE__, 360, std::nan(""), 0, 360},
           Case{__LINE__, 1 << 30, 4, 0, 2147483647},
       }) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(DevicePixels(c.logical, c.ratio, c.measured), c.expected);
  }
}

TEST(ScreenDetail, TheDetailIsTheRatioRoundedUpWithinBounds) {
  struct Case {
    int line;
    double ratio;
    int expected;
  };
  for (const Case& c : {
           Case{__LINE__, 1, 1},
           Case{__LINE__, 1.0000001, 1},  // a rounding step above a whole ratio
           Case{__LINE__, Zoom(1.1f), 2},
           Case{__LINE__, 2, 2},
           Case{__LINE__, Zoom(2.2f), 3},
           Case{__LINE__, Zoom(3.3f), 4},
           Case{__LINE__, 6, 4},  // the finest a bitmap holds
           Case{__LINE__, 0.5, 1},
           Case{__LINE__, 0, 1},
           Case{__LINE__, std::nan(""), 1},
           Case{__LINE__, INFINITY, 1},
       }) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(DetailForRatio(c.ratio), c.expected);
  }
}

}  // namespace
