#pragma once

#include <cstdint>
#include <span>

// The orientation at which a JPEG's pixels are stored, 1 to 8 as EXIF
// numbers them, read from the file's first bytes. It is 1, upright, where
// those bytes hold no JPEG, no EXIF block, no orientation, or anything out
// of place. It serves systems whose own reader does not give it.
int JpegOrientation(std::span<const std::uint8_t> head);
