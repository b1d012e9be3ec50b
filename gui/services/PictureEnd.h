#pragma once

#include <cstdint>
#include <span>

// Whether a picture file runs to the end its own format writes: a PNG's end
// chunk, a JPEG's end marker, a GIF's trailer, as many pixel bytes as an
// uncompressed BMP's header promises, or as many bytes as a WebP's header
// counts. A browser decodes what arrived of a file cut short and shows the
// rest blank, so the page asks this before it takes one.
enum class PictureEnd {
  kWhole,     // the file reaches its end; bytes after it are its own affair
  kCutShort,  // the file stops before its end
  kUnknown,   // a kind this does not know, or damaged in another way
};

PictureEnd FindPictureEnd(std::span<const std::uint8_t> file);
