#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Which end of a number a file writes first.
enum class ByteOrder { kBigEndian, kLittleEndian };

// A cursor over a file's bytes that reads numbers of one byte order and
// never past the bytes' end. The files come from the player, so any count
// or offset in them may point anywhere. A read that would run past the end
// gives nothing and leaves the cursor at the end. Every later read then
// gives nothing too, so a caller may check a whole run of reads once.
class ByteReader {
 public:
  ByteReader(std::span<const std::uint8_t> bytes, ByteOrder order) : bytes_(bytes), order_(order) {}

  // A cursor over the same bytes at |offset| from their start, at their
  // end where |offset| lies past it. The offset is 64 bits wide so that
  // one a file's numbers add up is not cut down where sizes are 32 bits.
  ByteReader At(std::uint64_t offset) const;

  std::size_t Offset() const { return at_; }
  // How many bytes are left after the cursor.
  std::size_t Left() const { return bytes_.size() - at_; }
  bool Has(std::uint64_t count) const { return count <= Left(); }

  std::optional<std::uint8_t> U8();
  std::optional<std::uint16_t> U16();
  std::optional<std::uint32_t> U32();
  // The next |count| bytes as they are.
  std::optional<std::span<const std::uint8_t>> Bytes(std::uint64_t count);
  // Whether there were |count| bytes to pass over.
  bool Skip(std::uint64_t count) { return Bytes(count).has_value(); }
  // The bytes after the cursor, which stays where it is.
  std::span<const std::uint8_t> Rest() const { return bytes_.subspan(at_); }

 private:
  std::span<const std::uint8_t> bytes_;
  ByteOrder order_;
  std::size_t at_ = 0;

  // The next |count| bytes (1 to 4) as one number in the reader's order.
  std::optional<std::uint32_t> Number(std::size_t count);
};
