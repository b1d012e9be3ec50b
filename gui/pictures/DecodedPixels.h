#pragma once

// How a decoder hands over its rows.
enum class DecodedPixels {
  kBgr,                // blue, green, red
  kPremultipliedBgra,  // blue, green, red, alpha, the colours premultiplied by it
  kPremultipliedRgba,  // red, green, blue, alpha, the same
};
