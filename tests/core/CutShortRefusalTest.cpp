// Why a picture file that ends before its picture does is refused, alike
// for every front end: on its bytes in hand (the page's), and read from a
// file of a stated size (the desktops'), its first bytes first.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gui/services/CutShortRefusal.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kCutShort = "it is damaged or cut short (the file ends before the picture does)";

// A PNG of one data chunk of |dataSize| bytes, then its end chunk, its
// check sums left as zeros: the check reads the layout, not the sums.
Bytes Png(std::uint32_t dataSize) {
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto chunk = [&](const char* type, std::uint32_t size) {
    for (int shift : {24, 16, 8, 0}) png.push_back(std::uint8_t(size >> shift));
    png.insert(png.end(), type, type + 4);
    png.resize(png.size() + size + 4, 0x5A);
  };
  chunk("IHDR", 13);
  chunk("IDAT", dataSize);
  chunk("IEND", 0);
  return png;
}

Bytes Cut(const Bytes& file, std::size_t size) { return Bytes(file.begin(), file.begin() + std::ptrdiff_t(size)); }

// Reads |file| as a system would, |piece| bytes a read at most, and keeps
// the furthest byte it was asked for.
struct FileReader {
  const Bytes& file;
  std::size_t piece = std::size_t(-1);
  std::uint64_t furthest = 0;

  ReadFileAt Reader() {
    return [this](std::uint64_t offset, std::span<std::uint8_t> into) -> std::size_t {
      if (offset >= file.size()) return 0;
      const std::size_t count = std::min({into.size(), piece, std::size_t(file.size() - offset)});
      std::memcpy(into.data(), file.data() + offset, count);
      furthest = std::max<std::uint64_t>(furthest, offset + count);
      return count;
    };
  }
};

TEST(CutShortRefusal, AFileCutShortIsRefusedOnItsBytes) {
  const Bytes whole{0xFF, 0xD8, 0xFF, 0xE0, 0, 2, 0xFF, 0xD9};
  EXPECT_EQ(CutShortRefusal(Cut(whole, whole.size() - 1)), kCutShort);
  EXPECT_EQ(CutShortRefusal(whole), "");
  EXPECT_EQ(CutShortRefusal(Bytes{'w', 'o', 'r', 'd', 's'}), "") << "a kind the check does not know";
}

// A file longer than the first bytes read alone, cut around where they
// end: read from a file it is refused as on its bytes in hand, in pieces
// or at once.
TEST(CutShortRefusal, AFileReadInPiecesIsJudgedOnAllItsBytes) {
  const Bytes png = Png(100000);
  Bytes after = png;
  after.resize(after.size() + 5000, 0);  // bytes after the end, as cameras write
  const struct {
    int line;
    Bytes file;
    std::string refusal;
  } cases[] = {
      {__LINE__, Cut(png, 40000), kCutShort},
      {__LINE__, Cut(png, 65535), kCutShort},
      {__LINE__, Cut(png, 65536), kCutShort},
      {__LINE__, Cut(png, 65537), kCutShort},
      {__LINE__, Cut(png, png.size() - 1), kCutShort},
      {__LINE__, png, ""},
      {__LINE__, after, ""},
      {__LINE__, Cut(png, 5000), kCutShort},
      {__LINE__, Png(10), ""},
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {std::size_t(-1), std::size_t{1000}, std::size_t{4093}}) {
      SCOPED_TRACE("line " + std::to_string(c.line) + ", pieces of " + std::to_string(piece));
      EXPECT_EQ(CutShortRefusal(c.file), c.refusal);
      FileReader reader{c.file, piece};
      EXPECT_EQ(CutShortRefusal(c.file.size(), reader.Reader(), PictureLimits{}), c.refusal);
    }
  }
}

TEST(CutShortRefusal, OnlyWhatItNeedsIsRead) {
  // A kind the check does not know, stated as 100 MB: its first bytes
  // alone are read, and the decoder is left to say what it is.
  Bytes tiff(100 << 20, 0);
  tiff[0] = tiff[1] = 'I';
  tiff[2] = 42;
  FileReader unknown{tiff};
  EXPECT_EQ(CutShortRefusal(tiff.size(), unknown.Reader(), PictureLimits{}), "");
  EXPECT_LE(unknown.furthest, 64u * 1024u);

  // A file that ends sooner than its size said (it shrank on the way) is
  // judged on the bytes it has, within its first bytes or after them.
  const Bytes png = Png(100000);
  for (const std::size_t has : {std::size_t{30000}, std::size_t{80000}}) {
    const Bytes shrunk = Cut(png, has);
    FileReader shrinking{shrunk};
    EXPECT_EQ(CutShortRefusal(png.size(), shrinking.Reader(), PictureLimits{}), kCutShort) << has;
  }

  // Past what a decoder may hold, the file is not read whole.
  const Bytes large = Png(3 << 20);
  FileReader held{large};
  EXPECT_EQ(CutShortRefusal(large.size(), held.Reader(), PictureLimits{.decoderMegabytes = 2}),
            "it is too large to open here (4 MB needed, 2 MB allowed)");
  EXPECT_LE(held.furthest, 64u * 1024u);
  EXPECT_EQ(CutShortRefusal(large.size(), held.Reader(), PictureLimits{.decoderMegabytes = 4}), "");
}

}  // namespace
