#pragma once

#include <cstdint>

// What reading one picture may cost, on every system.
struct PictureLimits {
  int allocationMegabytes = 256;  // a picture of 8192 x 8192 at four bytes a pixel
  // The most pixels a picture may have once decoded. A picture that would
  // decode to more is refused from the size its file gives, before any of
  // it is decoded.
  std::int64_t maxPixels = std::int64_t{8192} * 8192;
  // What a decoder may hold besides the picture it makes: a progressive
  // photo of 108 megapixels holds 324 MB of coefficients.
  int decoderMegabytes = 512;
};
