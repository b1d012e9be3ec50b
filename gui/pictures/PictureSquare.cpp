/*
 * Turns away pictures that are empty or too big, places the centre cut, and copies that square,
 * upright and opaque, into a bitmap. The refusals answer with an empty string when the picture
 * passes. CentreSquare works in stored pixels, and TakeSquare takes no offset, so its rows must
 * already point at the cut's top left pixel.
 */
#include "gui/pictures/PictureSquare.h"

#include <algorithm>
#include <cstring>

#include "gui/pictures/Orientation.h"
#include "gui/pictures/Refusal.h"

std::string SizeRefusal(std::int64_t width, std::int64_t height, const PictureLimits& limits) {
  return SizeRefusal(width, height, width * height, limits);
}

std::string SizeRefusal(std::int64_t width, std::int64_t height, std::int64_t decodedPixels,
                        const PictureLimits& limits) {
  if (width <= 0 || height <= 0) return refusal::Text(refusal::Reason::EmptyPicture);
  if (decodedPixels > limits.maxPixels) return refusal::TooManyPixels(width, height, limits.maxPixels);
  return {};
}

std::string MemoryRefusal(std::int64_t width, std::int64_t height, const PictureLimits& limits, int bytesPerPixel) {
  // Rounds up to whole megabytes: 8192 x 8192 at four bytes is exactly 256, and one more row makes
  // it 257.
  const std::int64_t needed = (width * height * bytesPerPixel + (1 << 20) - 1) >> 20;
  if (needed > limits.allocationMegabytes) return refusal::TooLarge(needed, limits.allocationMegabytes);
  return {};
}

SquareCut CentreSquare(int width, int height, int orientation) {
  const int side = std::min(width, height);
  const int spareX = width - side, spareY = height - side;
  // Of 7 x 4 pixels, 3 columns are spare: the cut starts at 1, or at 2 where columns run
  // backwards, leaving 1 on the side that comes first once upright.
  return {StoredColumnsReversed(orientation) ? spareX - spareX / 2 : spareX / 2,
          StoredRowsReversed(orientation) ? spareY - spareY / 2 : spareY / 2, side};
}

void TakeSquare(const std::uint8_t* rows, std::size_t pitch, DecodedPixels kind, int side, int detail, int orientation,
                TBitmap& out) {
  TBitmap square;
  square.SetDetail(detail);
  square.SetSize(side / detail, side / detail);
  if (kind == DecodedPixels::kBgr && orientation == 1) {  // the rows are the board's own: a plain copy
    for (int y = 0; y < side; ++y)
      std::memcpy(square.Scanline(y), rows + pitch * std::size_t(y), std::size_t(side) * 3);
  } else {
    const std::size_t step = kind == DecodedPixels::kBgr ? 3 : 4;
    const int blue = kind == DecodedPixels::kPremultipliedRgba ? 2 : 0;  // the red byte is the other end
    for (int y = 0; y < side; ++y) {
      const std::uint8_t* in = rows + pitch * std::size_t(y);
      for (int x = 0; x < side; ++x, in += step) {
        const UprightPlace to = UprightAt(orientation, side, x, y);
        std::uint8_t* pixel = square.Scanline(to.y) + std::size_t(to.x) * 3;
        // Over white: what is clear lets 255 - alpha of the white through.
        const int clear = step == 4 ? 255 - in[3] : 0;
        // Adding the white's share suits colour already multiplied by alpha: 64 at alpha 128 gives
        // 64 + 127 = 191. The cap keeps a colour above its alpha from wrapping.
        pixel[0] = std::uint8_t(std::min(255, in[blue] + clear));
        pixel[1] = std::uint8_t(std::min(255, in[1] + clear));
        pixel[2] = std::uint8_t(std::min(255, in[2 - blue] + clear));
      }
    }
  }
  out.Assign(std::move(square));
}
