#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Whether a picture file runs to the end its own format writes:
// - a PNG's end chunk;
// - a JPEG's end marker;
// - a GIF's trailer;
// - as many pixel bytes as an uncompressed BMP's header promises;
// - as many bytes as a WebP's header counts.
//
// A file whose end marker is missing counts as cut short, even when every
// pixel is there. Nothing else tells a file that stops just before its end
// from one that stops anywhere sooner. Decoders that make up a missing end
// show whatever did not arrive as grey or blank. So every front end refuses
// such a file alike (CutShortRefusal.h) before decoding it.
//
// The walk reads forward only. Once a file's first bytes cover every
// kind's header, what they decide the whole file decides too: that it
// reaches its end there, or that it is of no kind this knows. Only "cut
// short" may change as more of the file arrives.
enum class PictureEnd {
  kWhole,     // the file reaches its end; bytes after it are its own affair
  kCutShort,  // the file stops before its end
  kUnknown,   // a kind this does not know, or damaged in another way
};

PictureEnd FindPictureEnd(std::span<const std::uint8_t> file);

// The first bytes that hold the header of every kind FindPictureEnd knows
// (a BMP's takes the most).
constexpr std::size_t kPictureEndHeaderBytes = 40;
