#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gui/raster/Bitmap.h"

// Uncompressed 24-bit BMP: a 14-byte file header, a 40-byte
// information header, rows bottom-up (top-down when the height is negative),
// each row padded to four bytes.

// Reads |data| into |bitmap|; throws Exception saying what is wrong with a
// file that is not such a BMP. Nothing is allocated before the sizes are
// known to agree with the data's length. The file's pixels are the device
// pixels of a bitmap at |detail| (1 to TBitmap::kMaxDetail), whose sides
// they must divide.
void ReadBmp(std::span<const std::uint8_t> data, TBitmap& bitmap, int detail = 1);

// Writes bottom-up rows at 2835 pixels per metre: the device pixels, so a
// bitmap of more detail is written as large as it is.
std::vector<std::uint8_t> WriteBmp(const TBitmap& bitmap);
