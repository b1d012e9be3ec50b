// The browser's picture reader, in node: what the page hands over under a
// name is read once, at the side and detail the form asks for, and what it
// refused comes back in the desktop's words.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gui/raster/Exception.h"
#include "gui/web/HandedPictures.h"
#include "gui/web/PageStyle.h"

namespace {

// A square of |side| opaque pixels of red, green, blue and alpha bytes,
// each its own colour.
std::vector<std::uint8_t> Tagged(int side) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0x80, 0xFF});
  return rgba;
}

std::string Refusal(const HandedPictures& pictures, const std::string& name) {
  TBitmap out;
  try {
    pictures.Read(name, 6, 1, out);
  } catch (const Exception& e) {
    return e.Message();
  }
  return "";
}

TEST(HandedPictures, APictureHandedAtTheSideAskedForIsReadPixelForPixel) {
  HandedPictures pictures;
  const std::vector<std::uint8_t> rgba = Tagged(12);
  pictures.Hand("a.png", rgba.data(), 12);
  TBitmap out;
  pictures.Read("a.png", 6, 2, out);  // 6 logical pixels at detail 2: the 12 handed
  ASSERT_EQ(out.Width(), 6);
  ASSERT_EQ(out.Detail(), 2);
  for (int y : {0, 5, 11})
    for (int x : {0, 6, 11}) {
      const std::uint8_t* pixel = out.Scanline(y) + x * 3;
      EXPECT_EQ((std::vector<int>{pixel[2], pixel[1], pixel[0]}), (std::vector<int>{x, y, 0x80})) << x << ", " << y;
    }
}

TEST(HandedPictures, APictureHandedAtAnotherSideIsScaledToTheOneAskedFor) {
  HandedPictures pictures;
  std::vector<std::uint8_t> rgba(8 * 8 * 4, 0xFF);
  pictures.Hand("white.png", rgba.data(), 8);
  TBitmap out;
  pictures.Read("white.png", 3, 1, out);
  ASSERT_EQ(out.DeviceWidth(), 3);
  EXPECT_EQ(out.Pixel(2, 2), clWhite);
}

// A name stands for one hand-over: a second read finds nothing, and the
// board keeps its picture.
TEST(HandedPictures, ANameIsReadOnce) {
  HandedPictures pictures;
  const std::vector<std::uint8_t> rgba = Tagged(6);
  pictures.Hand("once.png", rgba.data(), 6);
  EXPECT_EQ(Refusal(pictures, "once.png"), "");
  EXPECT_EQ(Refusal(pictures, "once.png"), "Cannot use 'once.png' as the puzzle: there is no such file.");
}

TEST(HandedPictures, RefusalsComeBackInTheDesktopsWords) {
  HandedPictures pictures;
  TBitmap kept(4, 4);
  pictures.Refuse("words.txt", "it is not a picture this program can read");
  EXPECT_THROW(pictures.Read("words.txt", 4, 1, kept), Exception);
  EXPECT_EQ(kept.Width(), 4) << "what the form had is left as it was";
  struct Case {
    int line;
    std::int64_t width, height;
    std::string refusal;  // empty: it may be decoded
  };
  const Case cases[] = {
      {__LINE__, 8192, 8192, ""},
      {__LINE__, 0, 10, "the picture is empty"},
      {__LINE__, 8193, 8192, "it is 8193 x 8192 pixels, more than can be read safely (67 MP at most)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(pictures.RefusalBeforeDecoding(c.width, c.height), c.refusal);
  }
  // The memory limit, for a smaller one than the pixel limit allows.
  HandedPictures small(PictureLimits{16, std::int64_t{8192} * 8192});
  EXPECT_EQ(small.RefusalBeforeDecoding(4096, 2048), "it is too large to open here (32 MB needed, 16 MB allowed)");
}

TEST(PageStyle, SystemColoursAreTheBrowsersAndPlainOnesTheForms) {
  EXPECT_EQ(CssColour(clBtnFace), "ButtonFace");
  EXPECT_EQ(CssColour(clWindowText), "CanvasText");
  EXPECT_EQ(CssColour(RGB(1, 2, 3)), "rgb(1, 2, 3)") << "red, green and blue in their order";
  TFont font;
  EXPECT_EQ(CssFont(font), "11px \"MS Sans Serif\", sans-serif");
}

}  // namespace
