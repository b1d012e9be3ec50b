// The colour profile in a JPEG's first bytes, for systems whose reader does
// not give it: its parts put together in their order, or nothing where a
// part is missing, twice or cut short.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/services/JpegProfile.h"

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
  Bytes data;
  for (char c : std::string("ICC_PROFILE")) data.push_back(std::uint8_t(c));
  data.insert(data.end(), {0, std::uint8_t(number), std::uint8_t(of)});
  data.insert(data.end(), bytes.begin(), bytes.end());
  return Segment(0xE2, data);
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
    b.resize(b.size() - 1);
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
      {__LINE__, Jpeg({Part(1, 2, "first ")}), ""},  // the second is missing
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    const Bytes profile = JpegProfile(c.jpeg);
    EXPECT_EQ(std::string(profile.begin(), profile.end()), c.profile);
  }
}

}  // namespace
