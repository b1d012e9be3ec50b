/*
 * Reads numbers of either byte order out of a span of bytes. U8, U16 and U32 all go through
 * Number, which takes its bytes from Bytes, so the one bounds check there covers every read and a
 * failed one moves the cursor to the end.
 */
#include "gui/raster/ByteReader.h"

namespace {

// |number| as the narrower type it was read for, which holds it.
template <typename Narrow>
std::optional<Narrow> Narrowed(std::optional<std::uint32_t> number) {
  if (!number) return std::nullopt;
  return static_cast<Narrow>(*number);
}

}  // namespace

ByteReader ByteReader::At(std::uint64_t offset) const {
  ByteReader moved = *this;
  moved.at_ = offset < bytes_.size() ? static_cast<std::size_t>(offset) : bytes_.size();
  return moved;
}

std::optional<std::span<const std::uint8_t>> ByteReader::Bytes(std::uint64_t count) {
  if (!Has(count)) {
    at_ = bytes_.size();
    return std::nullopt;
  }
  const std::span<const std::uint8_t> taken = bytes_.subspan(at_, static_cast<std::size_t>(count));
  at_ += taken.size();
  return taken;
}

std::optional<std::uint32_t> ByteReader::Number(std::size_t count) {
  const std::optional<std::span<const std::uint8_t>> bytes = Bytes(count);
  if (!bytes) return std::nullopt;
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The most significant byte goes in first. Little-endian bytes 34 12 are taken as index 1,
    // then 0: 0x12, then 0x12 << 8 | 0x34 = 0x1234.
    const std::size_t next = order_ == ByteOrder::kBigEndian ? i : count - 1 - i;
    number = number << 8 | (*bytes)[next];
  }
  return number;
}

std::optional<std::uint8_t> ByteReader::U8() { return Narrowed<std::uint8_t>(Number(1)); }
std::optional<std::uint16_t> ByteReader::U16() { return Narrowed<std::uint16_t>(Number(2)); }
std::optional<std::uint32_t> ByteReader::U32() { return Number(4); }
