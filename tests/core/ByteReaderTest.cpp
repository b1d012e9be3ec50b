// The cursor every file reader reads numbers with: each byte order, reads
// that end exactly at the bytes' end, and every read past it giving
// nothing rather than reading on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/raster/ByteReader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

enum class Read { kU8, kU16, kU32 };

std::optional<std::uint32_t> ReadOne(ByteReader& reader, Read read) {
  switch (read) {
    case Read::kU8: return reader.U8();
    case Read::kU16: return reader.U16();
    case Read::kU32: return reader.U32();
  }
  return std::nullopt;
}

TEST(ByteReader, ReadsNumbersInTheirOrderAndNothingPastTheEnd) {
  constexpr ByteOrder kBig = ByteOrder::kBigEndian, kLittle = ByteOrder::kLittleEndian;
  const Bytes four{0x12, 0x34, 0x56, 0x78};
  const struct {
    int line;
    Bytes bytes;
    ByteOrder order;
    std::uint64_t at;
    Read read;
    std::optional<std::uint32_t> value;
    std::size_t offsetAfter;
  } cases[] = {
      {__LINE__, four, kBig, 0, Read::kU8, 0x12, 1},
      {__LINE__, four, kBig, 0, Read::kU16, 0x1234, 2},
      {__LINE__, four, kLittle, 0, Read::kU16, 0x3412, 2},
      {__LINE__, four, kBig, 0, Read::kU32, 0x12345678, 4},
      {__LINE__, four, kLittle, 0, Read::kU32, 0x78563412, 4},
      {__LINE__, four, kLittle, 2, Read::kU16, 0x7856, 4},  // ends on the last byte
      {__LINE__, four, kBig, 3, Read::kU8, 0x78, 4},
      // The top bit of each byte is kept, in no order spread to a sign.
      {__LINE__, {0xFF, 0xFE, 0x80, 0x81}, kBig, 0, Read::kU32, 0xFFFE8081, 4},
      {__LINE__, {0x81, 0x80, 0xFE, 0xFF}, kLittle, 0, Read::kU32, 0xFFFE8081, 4},
      // One byte short, the cursor goes to the end and reads nothing.
      {__LINE__, four, kBig, 1, Read::kU32, std::nullopt, 4},
      {__LINE__, four, kLittle, 3, Read::kU16, std::nullopt, 4},
      {__LINE__, four, kBig, 4, Read::kU8, std::nullopt, 4},
      {__LINE__, {}, kBig, 0, Read::kU8, std::nullopt, 0},
      {__LINE__, four, kBig, 5, Read::kU8, std::nullopt, 4},
      // An offset a file's numbers add up to past 32 bits is past the end,
      // not cut down to a small one where sizes are 32 bits wide.
      {__LINE__, four, kBig, (std::uint64_t{1} << 32) + 1, Read::kU8, std::nullopt, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    ByteReader reader = ByteReader(c.bytes, c.order).At(c.at);
    EXPECT_EQ(ReadOne(reader, c.read), c.value);
    EXPECT_EQ(reader.Offset(), c.offsetAfter);
  }
}

TEST(ByteReader, AReadPastTheEndLeavesEveryLaterReadEmpty) {
  const Bytes three{1, 2, 3};
  ByteReader reader(three, ByteOrder::kBigEndian);
  EXPECT_EQ(reader.U32(), std::nullopt);
  // A smaller read would fit where the cursor was, but not where it is.
  EXPECT_EQ(reader.U8(), std::nullopt);
  EXPECT_FALSE(reader.Skip(1));
  EXPECT_TRUE(reader.Rest().empty());
  // A cursor taken elsewhere reads again.
  EXPECT_EQ(reader.At(1).U16(), 0x0203);
}

TEST(ByteReader, TakesAndPassesOverBytesWithinTheirEnd) {
  const Bytes five{1, 2, 3, 4, 5};
  ByteReader reader(five, ByteOrder::kLittleEndian);
  EXPECT_TRUE(reader.Skip(1));
  const std::optional<std::span<const std::uint8_t>> taken = reader.Bytes(3);
  ASSERT_TRUE(taken);
  EXPECT_EQ(Bytes(taken->begin(), taken->end()), (Bytes{2, 3, 4}));
  EXPECT_EQ(reader.Left(), 1u);
  EXPECT_TRUE(reader.Has(1));
  EXPECT_FALSE(reader.Has(2));
  EXPECT_EQ(reader.Rest().size(), 1u);
  EXPECT_EQ(reader.Offset(), 4u);  // Rest moves nothing
  // No count a file gives wraps around: the largest is simply too many.
  EXPECT_FALSE(reader.At(1).Skip(~std::uint64_t{0}));
  EXPECT_FALSE(reader.At(1).Bytes(std::uint64_t{1} << 32).has_value());
  // Nothing at the very end is still something.
  ByteReader atEnd = reader.At(5);
  ASSERT_TRUE(atEnd.Bytes(0));
  EXPECT_TRUE(atEnd.Skip(0));
}

}  // namespace
