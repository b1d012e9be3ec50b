// Bitmaps keep their promises when memory runs out: a resize or a copy that
// cannot allocate throws and leaves the bitmap exactly as it was.

#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "gui/raster/Bitmap.h"
#include "gui/raster/Canvas.h"
#include "tests/Pixels.h"
#include "tests/RefusedAllocations.h"

namespace {

TEST(Allocation, AFailedResizeOrCopyLeavesTheBitmapAsItWas) {
  TBitmap small(5, 3), large(60, 40);
  FillTagged(small);
  FillTagged(large);
  TBitmap before;
  before.Assign(small);
  const std::vector<std::function<void()>> changes = {
      [&] { small.Assign(large); },
      [&] { small.SetSize(60, 40); },
      [&] { small.SetWidth(600); },
      [&] { small.SetHeight(400); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "change " << i);
    {
      RefuseLargeAllocations refuse(1000);
      EXPECT_THROW(changes[i](), std::bad_alloc);
    }
    EXPECT_EQ(small.Width(), 5);
    EXPECT_EQ(small.Height(), 3);
    EXPECT_EQ(small.Pitch(), before.Pitch());
    EXPECT_TRUE(small == before);
    small.Canvas().Pixels[4][2] = clWhite;  // the last pixel is still writable
    small.Assign(before);
  }
}

}  // namespace
