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
  const std::uint32_t fileSize = *header.U32();
  header.Skip(4);  // two words the format reserves
  const std::uint32_t pixelOffset = *header.U32();
  const std::uint32_t infoSize = *header.U32();
  const std::int32_t width = static_cast<std::int32_t>(*header.U32());
  const std::int32_t heightField = static_cast<std::int32_t>(*header.U32());
  const std::uint16_t planes = *header.U16();
  const std::uint16_t bits = *header.U16();
  const std::uint32_t compression = *header.U32();
  const std::uint32_t imageSize = *header.U32();

  if (fileSize != data.size())
    Refuse("its header gives a file size of " + std::to_string(fileSize) + " bytes, the file has " +
           std::to_string(data.size()));
  if (infoSize != kInfoHeaderSize) Refuse("its information header is " + std::to_string(infoSize) + " bytes, not 40");
  if (planes != 1) Refuse("it has " + std::to_string(planes) + " colour planes, not 1");
  if (bits != 24) Refuse("it has " + std::to_string(bits) + " bits per pixel, not 24");
  if (compression != 0) Refuse("it is compressed (method " + std::to_string(compression) + ")");
  const std::int64_t height = heightField < 0 ? -std::int64_t(heightField) : heightField;
  if (width <= 0 || height == 0)
    Refuse("its size " + std::to_string(width) + " x " + std::to_string(heightField) + " is empty");
  if (width > TBitmap::kMaxSide || height > TBitmap::kMaxSide)
    Refuse("its size " + std::to_string(width) + " x " + std::to_string(height) + " is larger than " +
           std::to_string(TBitmap::kMaxSide) + " pixels a side");
  const std::uint64_t rowBytes = (std::uint64_t(width) * 3 + 3) & ~std::uint64_t{3};
  const std::uint64_t pixelBytes = rowBytes * std::uint64_t(height);
  if (imageSize != 0 && imageSize != pixelBytes)
    Refuse("its header gives " + std::to_string(imageSize) + " bytes of pixels, its size needs " +
           std::to_string(pixelBytes));
  if (pixelOffset < kHeadersSize || pixelOffset > data.size() || data.size() - pixelOffset < pixelBytes)
    Refuse("its pixels (" + std::to_string(pixelBytes) + " bytes from offset " + std::to_string(pixelOffset) +
           ") do not fit in the file's " + std::to_string(data.size()) + " bytes");
  if (width % detail != 0 || height % detail != 0)
    Refuse("its size " + std::to_string(width) + " x " + std::to_string(height) + " is not whole at detail " +
           std::to_string(detail));

  read.SetSize(width / detail, static_cast<int>(height) / detail);
  const bool bottomUp = heightField > 0;
  for (int y = 0; y < height; ++y) {
    const int stored = bottomUp ? static_cast<int>(height) - 1 - y : y;
    std::memcpy(read.Scanline(y), data.data() + pixelOffset + std::uint64_t(stored) * rowBytes, std::size_t(width) * 3);
  }
  bitmap.Assign(std::move(read));
}

std::vector<std::uint8_t> WriteBmp(const TBitmap& bitmap) {
  const int width = bitmap.DeviceWidth(), height = bitmap.DeviceHeight();
  const std::size_t rowBytes = bitmap.Pitch();
  const std::size_t pixelBytes = rowBytes * height;
  std::vector<std::uint8_t> out(kHeadersSize + pixelBytes, 0);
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
  Put32(h + 34, static_cast<std::uint32_t>(pixelBytes));
  Put32(h + 38, kPixelsPerMetre);
  Put32(h + 42, kPixelsPerMetre);
  for (int y = 0; y < height; ++y)
    std::memcpy(h + kHeadersSize + (height - 1 - y) * rowBytes, bitmap.Scanline(y), rowBytes);
  return out;
}
