#include "gui/raster/Bmp.h"

#include <cstring>
#include <string>

#include "gui/raster/ByteReader.h"
#include "gui/raster/Exception.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

void Put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void Put16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

[[noreturn]] void Refuse(const std::string& why) { throw Exception("not a 24-bit BMP picture: " + why); }

}  // namespace

void ReadBmp(std::span<const std::uint8_t> data, TBitmap& bitmap, int detail) {
  // Read aside, then hand over whole: one notice of change, and the bitmap
  // is untouched if memory runs out. An empty bitmap allocates nothing.
  TBitmap read;
  read.SetDetail(detail);  // throws for a detail out of range
  if (data.size() < 2 || data[0] != 'B' || data[1] != 'M') Refuse("it does not start with \"BM\"");
  if (data.size() < kHeadersSize)
    Refuse("its headers need " + std::to_string(kHeadersSize) + " bytes, the file has " + std::to_string(data.size()));
  // The headers' fields in their order: the file is long enough for all.
  ByteReader header = ByteReader(data, ByteOrder::kLittleEndian).At(2);
  const std::uint32_t file_size = *header.U32();
  header.Skip(4);  // two words the format reserves
  const std::uint32_t pixel_offset = *header.U32();
  const std::uint32_t info_size = *header.U32();
  const std::int32_t width = static_cast<std::int32_t>(*header.U32());
  const std::int32_t height_field = static_cast<std::int32_t>(*header.U32());
  const std::uint16_t planes = *header.U16();
  const std::uint16_t bits = *header.U16();
  const std::uint32_t compression = *header.U32();
  const std::uint32_t image_size = *header.U32();

  if (file_size != data.size())
    Refuse("its header gives a file size of " + std::to_string(file_size) + " bytes, the file has " +
           std::to_string(data.size()));
  if (info_size != kInfoHeaderSize) Refuse("its information header is " + std::to_string(info_size) + " bytes, not 40");
  if (planes != 1) Refuse("it has " + std::to_string(planes) + " colour planes, not 1");
  if (bits != 24) Refuse("it has " + std::to_string(bits) + " bits per pixel, not 24");
  if (compression != 0) Refuse("it is compressed (method " + std::to_string(compression) + ")");
  const std::int64_t height = height_field < 0 ? -std::int64_t(height_field) : height_field;
  if (width <= 0 || height == 0)
    Refuse("its size " + std::to_string(width) + " x " + std::to_string(height_field) + " is empty");
  if (width > TBitmap::kMaxSide || height > TBitmap::kMaxSide)
    Refuse("its size " + std::to_string(width) + " x " + std::to_string(height) + " is larger than " +
           std::to_string(TBitmap::kMaxSide) + " pixels a side");
  const std::uint64_t row_bytes = (std::uint64_t(width) * 3 + 3) & ~std::uint64_t{3};
  const std::uint64_t pixel_bytes = row_bytes * std::uint64_t(height);
  if (image_size != 0 && image_size != pixel_bytes)
    Refuse("its header gives " + std::to_string(image_size) + " bytes of pixels, its size needs " +
           std::to_string(pixel_bytes));
  if (pixel_offset < kHeadersSize || pixel_offset > data.size() || data.size() - pixel_offset < pixel_bytes)
    Refuse("its pixels (" + std::to_string(pixel_bytes) + " bytes from offset " + std::to_string(pixel_offset) +
           ") do not fit in the file's " + std::to_string(data.size()) + " bytes");
  if (width % detail != 0 || height % detail != 0)
    Refuse("its size " + std::to_string(width) + " x " + std::to_string(height) + " is not whole at detail " +
           std::to_string(detail));

  read.SetSize(width / detail, static_cast<int>(height) / detail);
  const bool bottom_up = height_field > 0;
  for (int y = 0; y < height; ++y) {
    const int stored = bottom_up ? static_cast<int>(height) - 1 - y : y;
    std::memcpy(read.Scanline(y), data.data() + pixel_offset + std::uint64_t(stored) * row_bytes,
                std::size_t(width) * 3);
  }
  bitmap.Assign(std::move(read));
}

std::vector<std::uint8_t> WriteBmp(const TBitmap& bitmap) {
  const int width = bitmap.DeviceWidth(), height = bitmap.DeviceHeight();
  const std::size_t row_bytes = bitmap.Pitch();
  const std::size_t pixel_bytes = row_bytes * height;
  std::vector<std::uint8_t> out(kHeadersSize + pixel_bytes, 0);
  std::uint8_t* h = out.data();
  h[0] = 'B';
  h[1] = 'M';
  Put32(h + 2, static_cast<std::uint32_t>(out.size()));
  Put32(h + 10, kHeadersSize);
  Put32(h + 14, kInfoHeaderSize);
  Put32(h + 18, static_cast<std::uint32_t>(width));
  Put32(h + 22, static_cast<std::uint32_t>(height));
  Put16(h + 26, 1);
  Put16(h + 28, 24);
  Put32(h + 34, static_cast<std::uint32_t>(pixel_bytes));
  Put32(h + 38, kPixelsPerMetre);
  Put32(h + 42, kPixelsPerMetre);
  for (int y = 0; y < height; ++y)
    std::memcpy(h + kHeadersSize + (height - 1 - y) * row_bytes, bitmap.Scanline(y), row_bytes);
  return out;
}
