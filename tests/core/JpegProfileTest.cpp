// The colour profile in a JPEG's first bytes, for systems whose reader does
// not give it: its parts put together in their order, or nothing where a
// part is missing, twice or cut short.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/services/JpegProfile.h"
#include "tests/support/EmbeddedProfile.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A segment of |marker| holding |data|.
Bytes Segment(std::uint8_t marker, const Bytes& data) {
  const std::size_t length = data.size() + 2;
  Bytes segment(4 + data.size());
  segment[0] = 0xFF, segment[1] = marker, segment[2] = std::uint8_t(length >> 8), segment[3] = std::uint8_t(length);
  std::copy(data.begin(), data.end(), segment.begin() + 4);
  return segment;
}

// Part |number| of |of| of a profile, holding |bytes|.
Bytes Part(int number, int of, const std::string& bytes) {
  return ProfileSegment(number, of, Bytes(bytes.begin(), bytes.end()));
}

Bytes Jpeg(const std::vector<Bytes>& segments) {
  Bytes jpeg{0xFF, 0xD8};
  for (const Bytes& s : segments) jpeg.insert(jpeg.end(), s.begin(), s.end());
  return jpeg;
}

TEST(JpegProfile, ThePartsArePutTogetherInTheirOrder) {
  const Bytes exif = Segment(0xE1, {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42});
  const Bytes data = Segment(0xDA, {0, 0});
  const Bytes cut = [&] {
    Bytes b = Jpeg({Part(1, 1, "whole")});
    b.pop_back();  // (a resize to one byte fewer makes GCC warn at -O1 of a size that could wrap)
    return b;
  }();
  const struct {
    int line;
    Bytes jpeg;
    std::string profile;
  } cases[] = {
      {__LINE__, Jpeg({Part(1, 1, "whole")}), "whole"},
      {__LINE__, Jpeg({exif, Part(1, 2, "first "), Segment(0xE2, {'o', 't', 'h', 'e', 'r'}), Part(2, 2, "second")}),
       "first second"},
      {__LINE__, Jpeg({Part(2, 2, "second"), Part(1, 2, "first ")}), "first second"},
      {__LINE__, Jpeg({{0xFF, 0x01}, Part(1, 1, "whole")}), "whole"},  // after a marker without a length
      {__LINE__, Jpeg({Part(1, 2, "first ")}), ""},                    // the second is missing
      {__LINE__, Jpeg({Part(1, 2, "first "), Part(1, 2, "again "), Part(2, 2, "second")}), ""},  // the first twice
      {__LINE__, Jpeg({Part(1, 2, "first "), Part(2, 3, "second")}), ""},                        // counts differ
      {__LINE__, Jpeg({Part(0, 1, "none")}), ""},                                                // parts count from 1
      {__LINE__, Jpeg({Part(1, 0, "none")}), ""},
      {__LINE__, Jpeg({Part(1, 1, "")}), ""},
      {__LINE__, cut, ""},
      {__LINE__, Jpeg({data, Part(1, 1, "late")}), ""},  // past where the picture's data start
      {__LINE__, Jpeg({}), ""},
      {__LINE__, {0xFF, 0xD9}, ""},
      {__LINE__, {}, ""},
      // A segment's length that does not count itself, as a lenient reader
      // would read on past.
      {__LINE__, Jpeg({{0xFF, 0xE1, 0, 1}, Part(1, 1, "whole")}), ""},
      // Bytes where a marker belongs: the walk is lost there too, so what
      // it found before is not trusted either.
      {__LINE__, Jpeg({Part(1, 1, "whole"), {0x00}}), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    const Bytes profile = JpegProfile(c.jpeg);
    EXPECT_EQ(std::string(profile.begin(), profile.end()), c.profile);
  }
}

// A profile too large for one segment is written in parts that read back
// whole; a part too large for its segment is refused where it is written.
TEST(JpegProfile, ALargeProfileIsWrittenInPartsThatReadBack) {
  Bytes profile(2 * 65519 + 1);
  for (std::size_t i = 0; i < profile.size(); ++i) profile[i] = std::uint8_t(i * 7 + i / 251);
  const Bytes jpeg = JpegWithProfile({0xFF, 0xD8, 0xFF, 0xD9}, profile);
  EXPECT_EQ(JpegProfile(jpeg), profile);
  EXPECT_EQ(ProfileSegment(1, 1, Bytes(65519)).size(), 65535u + 2);
  EXPECT_THROW(ProfileSegment(1, 1, Bytes(65520)), std::length_error);
}

}  // namespace
