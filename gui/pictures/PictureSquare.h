#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/pictures/DecodedPixels.h"
#include "gui/pictures/PictureLimits.h"
#include "gui/raster/Bitmap.h"

// The steps of fitting a player's picture to the board that every picture
// reader takes alike, whoever decodes the picture.

// Why a picture of |width| x |height| stored pixels is refused before it is
// decoded, in the refusal's words: it is empty, or has more pixels than
// |limits| allow. Empty when it may be decoded.
std::string SizeRefusal(std::int64_t width, std::int64_t height, const PictureLimits& limits);
// The same for a decoder that decodes it at a reduced size, of
// |decodedPixels|: the limit holds for those.
std::string SizeRefusal(std::int64_t width, std::int64_t height, std::int64_t decodedPixels,
                        const PictureLimits& limits);
// The same for a decoder that holds the whole picture at |bytesPerPixel|
// (four, or eight for 16 bits a channel, sixteen for floating point): it
// would need more memory than |limits| allow.
std::string MemoryRefusal(std::int64_t width, std::int64_t height, const PictureLimits& limits, int bytesPerPixel = 4);

// The centre square of a picture |width| x |height|, in its stored pixels.
// A photo may be stored turned or mirrored (|orientation|, 1 to 8 as EXIF
// numbers it). It is then cut where the square of the upright photo lies.
// Where the upright cut rounds down, the cut rounds up on stored columns or
// rows that run backwards.
struct SquareCut {
  int left, top, side;
};
SquareCut CentreSquare(int width, int height, int orientation = 1);

// Makes |out| the square of |side| x |side| device pixels at |rows|
// (|pitch| bytes apart), at |detail| device pixels to a logical one.
// Whatever is clear is laid on white, so a transparent part never looks
// like the black blank. A photo stored at |orientation| is turned upright.
// |side| must be a multiple of |detail|. |out| is left as it was if memory
// runs out.
void TakeSquare(const std::uint8_t* rows, std::size_t pitch, DecodedPixels kind, int side, int detail, int orientation,
                TBitmap& out);
