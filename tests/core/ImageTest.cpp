// The picture control tells its front end what to draw again: where its
// bitmap changed, and where a bitmap that shrank no longer reaches, so that
// the form's face shows there again.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "gui/form/Image.h"
#include "gui/raster/Canvas.h"
#include "tests/support/RecordingView.h"

namespace {

struct Watched {
  Watched() {
    image.Width = 105;
    image.Height = 105;
    image.Attach(&view);
  }
  // Whether every pixel of |block| (half-open) was asked to be drawn again.
  bool Redrawn(const TRect& block) const {
    for (int y = block.Top; y < block.Bottom; ++y)
      for (int x = block.Left; x < block.Right; ++x) {
        bool hit = false;
        for (const TRect& a : view.areas) hit = hit || (a.Left <= x && x < a.Right && a.Top <= y && y < a.Bottom);
        if (!hit) return false;
      }
    return true;
  }
  RecordingView view;  // declared first, so that it outlives the control
  TImage image;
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
    watched.view.areas.clear();
    watched.image.Picture.Bitmap().SetWidth(c.after);
    watched.image.Picture.Bitmap().SetHeight(c.after);
    const int reached = std::min(c.before, 105);
    EXPECT_TRUE(watched.Redrawn({0, 0, reached, reached}));
  }
}

TEST(Image, ADrawingCallAsksOnlyForWhatItChanged) {
  Watched watched;
  watched.image.Canvas();  // a fresh bitmap of the control's size
  watched.view.areas.clear();
  watched.image.Canvas().Pixels[3][4] = 0;
  ASSERT_EQ(watched.view.areas.size(), 1u);
  EXPECT_EQ(watched.view.areas[0].Left, 3);
  EXPECT_EQ(watched.view.areas[0].Top, 4);
  EXPECT_EQ(watched.view.areas[0].Right, 4);
  EXPECT_EQ(watched.view.areas[0].Bottom, 5);
}

// A control has one view, and a view one control: a second one is refused,
// so that the first, detached as it is destroyed, can never cut the second
// off.
TEST(Image, TellsItsOneViewAndRefusesASecond) {
  Watched watched;
  watched.image.Picture.Bitmap().SetSize(40, 30);
  watched.image.SetAutoSize(true);
  EXPECT_EQ(watched.view.resizes, 1);
  EXPECT_EQ(watched.image.Width, 40);
  EXPECT_EQ(watched.image.Height, 30);
  watched.image.SetFocus();
  EXPECT_EQ(watched.view.focuses, 1);

  RecordingView next;
  EXPECT_THROW(watched.image.Attach(&next), std::logic_error);
  watched.image.Attach(&watched.view);  // the view it has: nothing changes
  TImage other;
  EXPECT_THROW(other.Attach(&watched.view), std::logic_error) << "a view that shows another control";

  watched.image.Detach(&next);  // not its view: the one it has stays
  watched.image.SetFocus();
  EXPECT_EQ(watched.view.focuses, 2);
  EXPECT_EQ(next.focuses, 0);

  watched.image.Detach(&watched.view);
  const std::size_t areas = watched.view.areas.size();
  watched.image.Picture.Bitmap().SetSize(60, 50);
  watched.image.SetFocus();
  EXPECT_EQ(watched.view.areas.size(), areas);
  EXPECT_EQ(watched.view.resizes, 1);
  EXPECT_EQ(watched.view.focuses, 2);

  other.Attach(&next);  // a detached view may be attached again, elsewhere
  other.SetFocus();
  EXPECT_EQ(next.focuses, 1);
}

// Whichever of a control and its view goes first, the other never reaches
// it: a form torn down before its front end, and a view destroyed while its
// control lives on. The sanitizer stage catches a reach into freed memory.
TEST(Image, AControlAndItsViewMayGoInEitherOrder) {
  {
    auto view = std::make_unique<RecordingView>();
    auto image = std::make_unique<TImage>();
    image->Attach(view.get());
    image.reset();
    view.reset();  // it would detach itself from the freed control
  }
  {
    TImage image;
    image.Width = 10;
    image.Height = 10;
    auto view = std::make_unique<RecordingView>();
    image.Attach(view.get());
    view.reset();
    image.Canvas().Pixels[1][1] = 0;  // it would tell the freed view
    image.SetFocus();
    RecordingView next;
    image.Attach(&next);  // the first is gone, so a second is welcome
    image.Canvas().Pixels[2][2] = 0;
    EXPECT_EQ(next.areas.size(), 1u);
  }
}

}  // namespace
