#pragma once

#include <cstdint>
#include <span>

// The orientation, 1 to 8 as EXIF numbers them, at which a JPEG's pixels
// are stored, from the file's first bytes: 1, upright, where they hold no
// JPEG, no EXIF block, no orientation or anything out of place. For systems
// whose own reader does not say it.
int JpegOrientation(std::span<const std::uint8_t> head);
