// The colour arithmetic against values published for it. Tests that write
// profiles with the same arithmetic that reads them cannot catch a wrong
// constant; these can. They check the Bradford adaptation from D65 to D50,
// and sRGB's colorants at D50. Both are tabulated to seven decimals for the
// whites D65 (0.95047, 1, 1.08883) and D50 (0.96422, 1, 0.82521).

#include <gtest/gtest.h>

#include <string>

#include "gui/pictures/Colorimetry.h"
#include "tests/support/ProfileBytes.h"

namespace {

using colorimetry::Matrix;
using colorimetry::Vector;

constexpr Vector kTabulatedD65{0.95047, 1.0, 1.08883};
constexpr Vector kTabulatedD50{0.96422, 1.0, 0.82521};

// The tables round to seven decimals; the arithmetic is exact beyond that.
constexpr double kTabulated = 1e-6;

void ExpectNear(const Matrix& got, const Matrix& published) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      SCOPED_TRACE("row " + std::to_string(i) + ", column " + std::to_string(j));
      EXPECT_NEAR(got[std::size_t(i)][std::size_t(j)], published[std::size_t(i)][std::size_t(j)], kTabulated);
    }
}

// A check that the adaptation takes one white to the other would pass
// with any cone responses at all: only the other colours tell them apart.
TEST(Colorimetry, BradfordFromD65ToD50IsThePublishedMatrix) {
  const Matrix published{
      {{1.0478112, 0.0228866, -0.0501270}, {0.0295424, 0.9904844, -0.0170491}, {-0.0092345, 0.0150436, 0.7521316}}};
  ExpectNear(colorimetry::Bradford(kTabulatedD65, kTabulatedD50), published);
}

// sRGB's primaries at D65, adapted to D50 as profiles hold them: red's,
// green's and blue's XYZ in columns.
TEST(Colorimetry, SrgbsColorantsAtD50AreThePublishedOnes) {
  using colorimetry::Xyz;
  const Matrix atD65 = colorimetry::RgbToXyz(Xyz(0.64, 0.33), Xyz(0.30, 0.60), Xyz(0.15, 0.06), kTabulatedD65);
  ExpectNear(colorimetry::Multiply(colorimetry::Bradford(kTabulatedD65, kTabulatedD50), atD65),
             kPublishedSrgbColorants);
}

}  // namespace
