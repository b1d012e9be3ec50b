#pragma once

#include <cstdint>
#include <optional>
#include <span>

// What decoding a JPEG holds besides the picture it makes, judged from the
// file's first bytes. A decoder reads a file of one scan that holds every
// component a few rows at a time. A progressive file, or one whose
// components come in scans of their own, it holds whole until the last
// scan is in, as coefficients of two bytes each.
struct JpegFrame {
  int width = 0, height = 0;   // as stored
  std::int64_t heldBytes = 0;  // every coefficient, where the file is held whole; else 0
};

// The frame of the JPEG that |head| begins, up to its first scan. It is
// empty where |head| holds no JPEG or its frame is out of place. A frame
// whose first scan lies past |head| counts as held whole, because nothing
// says otherwise.
std::optional<JpegFrame> JpegFrameOf(std::span<const std::uint8_t> head);
