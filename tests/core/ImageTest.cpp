// The picture control tells its front end what to draw again: where its
// bitmap changed, and where a bitmap that shrank no longer reaches, so that
// the form's face shows there again.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gui/form/Image.h"
#include "gui/raster/Canvas.h"

namespace {

struct Watched {
  Watched() {
    image.Width = 105;
    image.Height = 105;
    image.OnInvalidate = [this](const TRect& area) { areas.push_back(area); };
  }
  // Whether every pixel of |block| (half-open) was asked to be drawn again.
  bool Redrawn(const TRect& block) const {
    for (int y = block.Top; y < block.Bottom; ++y)
      for (int x = block.Left; x < block.Right; ++x) {
        bool hit = false;
        for (const TRect& a : areas) hit = hit || (a.Left <= x && x < a.Right && a.Top <= y && y < a.Bottom);
        if (!hit) return false;
      }
    return true;
  }
  TImage image;
  std::vector<TRect> areas;
};

TEST(Image, ABitmapThatShrinksHasWhatItLeftDrawnAgain) {
  struct Case {
    int line, before, after;
  };
  // The first reaches past the control, which shows only its own pixels.
  for (const Case& c : {Case{__LINE__, 120, 36}, Case{__LINE__, 105, 90}, Case{__LINE__, 60, 45}}) {
    SCOPED_TRACE(c.line);
    Watched watched;
    watched.image.Picture.Bitmap().SetSize(c.before, c.before);
    watched.areas.clear();
    watched.image.Picture.Bitmap().SetWidth(c.after);
    watched.image.Picture.Bitmap().SetHeight(c.after);
    const int reached = std::min(c.before, 105);
    EXPECT_TRUE(watched.Redrawn({0, 0, reached, reached}));
  }
}

TEST(Image, ADrawingCallAsksOnlyForWhatItChanged) {
  Watched watched;
  watched.image.Canvas();  // a fresh bitmap of the control's size
  watched.areas.clear();
  watched.image.Canvas().Pixels[3][4] = 0;
  ASSERT_EQ(watched.areas.size(), 1u);
  EXPECT_EQ(watched.areas[0].Left, 3);
  EXPECT_EQ(watched.areas[0].Top, 4);
  EXPECT_EQ(watched.areas[0].Right, 4);
  EXPECT_EQ(watched.areas[0].Bottom, 5);
}

}  // namespace
