/*
 * Checks that bitmaps survive being written as BMP bytes and read back, and that damaged bytes are
 * turned down with a telling message. Each refusal case starts from the same valid 5 x 3 file,
 * overwrites header fields at fixed offsets or shortens the buffer, and hands the result to
 * ReadBmp. The exception must name the fault, and the target bitmap must keep its old width.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "assets/Embedded.h"
#include "gui/raster/Bmp.h"
#include "gui/raster/Exception.h"
#include "tests/support/Pixels.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Stores the lowest byte first, so 0x0102 becomes 02 01 00 00. It overwrites bytes already there
// and never grows the buffer: at + 4 must not pass its end.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void Put16(Bytes& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

Bytes SmallBmp() {
  TBitmap b(5, 3);  // 15 bytes a row, padded to 16
  FillTagged(b);
  return WriteBmp(b);
}

TEST(Bmp, RoundTripKeepsEveryPixel) {
  TBitmap original(5, 3), read;
  FillTagged(original);
  const Bytes bytes = WriteBmp(original);
  // 54 bytes of headers and three padded rows make 102.
  ASSERT_EQ(bytes.size(), 54u + 16 * 3);
  ReadBmp(bytes, read);
  EXPECT_TRUE(read == original);
  // Rows are stored bottom-up: the file's first row is the picture's last.
  EXPECT_EQ(bytes[54], 0x80);    // blue of Tag(0, 2)
  EXPECT_EQ(bytes[54 + 1], 2);   // green: y
  EXPECT_EQ(bytes[54 + 15], 0);  // padding
}

TEST(Bmp, ReadsTopDownRows) {
  Bytes bytes = SmallBmp();
  // A negative height means rows run top-down. Only the sign changes here and the rows stay as
  // written, so the picture comes out flipped: y 0 shows the tag of y 2.
  Put32(bytes, 22, static_cast<std::uint32_t>(-3));
  TBitmap read;
  ReadBmp(bytes, read);
  EXPECT_EQ(read.Pixel(0, 0), Tag(0, 2));
  EXPECT_EQ(read.Pixel(4, 2), Tag(4, 0));
}

TEST(Bmp, ThePuzzlePictureIsExactlyTheStoredForm) {
  const auto data = embedded::PuzzlePicture().front();
  // 54 + 360 rows of 1080 bytes; 1080 divides by four, so no row is padded.
  ASSERT_EQ(data.size(), 388854u);
  TBitmap picture;
  ReadBmp(data, picture);
  EXPECT_EQ(picture.Width(), 360);
  EXPECT_EQ(picture.Height(), 360);
  const Bytes written = WriteBmp(picture);
  EXPECT_TRUE(std::equal(written.begin(), written.end(), data.begin(), data.end()));
}

struct Malformed {
  int line;
  const char* name;
  std::function<void(Bytes&)> spoil;
  const char* message;
  friend void PrintTo(const Malformed& c, std::ostream* os) { *os << c.name; }
};

class BmpRefuses : public ::testing::TestWithParam<Malformed> {};

TEST_P(BmpRefuses, WithAMessageSayingWhy) {
  const Malformed& c = GetParam();
  SCOPED_TRACE(c.line);
  Bytes bytes = SmallBmp();
  c.spoil(bytes);
  // Sized unlike the 5 x 3 file, so a reader that resized its target before failing would be
  // caught below.
  TBitmap read(2, 2);
  try {
    ReadBmp(bytes, read);
    FAIL() << "accepted";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
  }
  EXPECT_EQ(read.Width(), 2);  // a refused file leaves the bitmap alone
}

INSTANTIATE_TEST_SUITE_P(
    Files, BmpRefuses,
    ::testing::Values(
        Malformed{__LINE__, "Empty", [](Bytes& b) { b.clear(); }, "does not start with \"BM\""},
        Malformed{__LINE__, "Signature", [](Bytes& b) { b[1] = 'X'; }, "does not start with \"BM\""},
        Malformed{__LINE__, "HeadersCut", [](Bytes& b) { b.resize(30); }, "headers need 54 bytes"},
        Malformed{__LINE__, "PixelsCut",
                  [](Bytes& b) {
                    // The size field is corrected to the shortened length, so the missing pixel
                    // byte is what gets reported, not a disagreeing file size.
                    b.resize(b.size() - 1);
                    Put32(b, 2, b.size());
                  },
                  "do not fit"},
        Malformed{__LINE__, "FileSizeDisagrees", [](Bytes& b) { Put32(b, 2, 9999); }, "file size of 9999"},
        Malformed{__LINE__, "InfoHeader", [](Bytes& b) { Put32(b, 14, 12); }, "information header is 12"},
        Malformed{__LINE__, "Planes", [](Bytes& b) { Put16(b, 26, 2); }, "2 colour planes"},
        Malformed{__LINE__, "Depth", [](Bytes& b) { Put16(b, 28, 32); }, "32 bits per pixel"},
        Malformed{__LINE__, "Compressed", [](Bytes& b) { Put32(b, 30, 1); }, "compressed"},
        Malformed{__LINE__, "ZeroWidth", [](Bytes& b) { Put32(b, 18, 0); }, "is empty"},
        Malformed{__LINE__, "NegativeWidth", [](Bytes& b) { Put32(b, 18, 0xFFFFFFFB); }, "is empty"},
        // Guards against allocating what a header merely claims.
        Malformed{__LINE__, "HugeSize",
                  [](Bytes& b) {
                    // At three bytes a pixel these sides come to nearly 3 x 2^62 bytes, more than
                    // a signed 64-bit number holds.
                    Put32(b, 18, 0x7FFFFFFF);
                    Put32(b, 22, 0x7FFFFFFF);
                  },
                  "larger than"},
        Malformed{__LINE__, "MostNegativeHeight", [](Bytes& b) { Put32(b, 22, 0x80000000); }, "larger than"},
        Malformed{__LINE__, "TallerThanData",
                  [](Bytes& b) {
                    // Four rows of 16 need 64 bytes where 48 follow the headers. The image size is
                    // zeroed so that it cannot be the field that disagrees.
                    Put32(b, 22, 4);
                    Put32(b, 34, 0);
                  },
                  "do not fit"},
        Malformed{__LINE__, "ImageSizeDisagrees", [](Bytes& b) { Put32(b, 34, 47); }, "47 bytes of pixels"},
        Malformed{__LINE__, "OffsetInsideHeaders", [](Bytes& b) { Put32(b, 10, 20); }, "do not fit"},
        Malformed{__LINE__, "OffsetPastEnd", [](Bytes& b) { Put32(b, 10, 0xFFFFFFF0); }, "do not fit"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
