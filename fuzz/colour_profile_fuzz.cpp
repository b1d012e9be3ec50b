// Any bytes are read within their length alone, whether as a colour
// profile, as a JPEG's first bytes holding one, or as a PNG's first bytes
// giving its gamma and primaries. The sanitizers see any read past them.
//
// A conversion that comes of them converts a pixel, premultiplied or not,
// to the colour it maps it to:
// - an opaque pixel exactly;
// - a pixel whose alpha is the input's last byte with each colour within
//   that alpha, and the alpha kept.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gui/pictures/ColourProfile.h"
#include "gui/pictures/JpegProfile.h"
#include "gui/pictures/PngColours.h"

namespace {

void Check(const std::optional<ColoursToSrgb>& conversion, std::uint8_t alpha) {
  if (!conversion) return;
  for (const std::array<std::uint8_t, 3> colour :
       {std::array<std::uint8_t, 3>{0, 0, 0}, {255, 255, 255}, {200, 100, 50}}) {
    const std::array<std::uint8_t, 3> mapped = conversion->Map(colour);
    std::array<std::uint8_t, 4> pixel{colour[2], colour[1], colour[0], 255};
    conversion->Convert(pixel.data(), pixel.size(), 1, 1, DecodedPixels::kPremultipliedBgra);
    if (pixel[0] != mapped[2] || pixel[1] != mapped[1] || pixel[2] != mapped[0] || pixel[3] != 255) std::abort();

    auto premultiplied = [alpha](std::uint8_t v) { return std::uint8_t((v * alpha + 127) / 255); };
    const std::array<std::uint8_t, 4> stored{premultiplied(colour[0]), premultiplied(colour[1]),
                                             premultiplied(colour[2]), alpha};
    pixel = stored;
    conversion->Convert(pixel.data(), pixel.size(), 1, 1, DecodedPixels::kPremultipliedRgba);
    if (pixel[3] != alpha || (alpha == 0 && pixel != stored)) std::abort();
    for (std::size_t c = 0; c < 3; ++c)
      if (pixel[c] > alpha) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t alpha = size > 0 ? data[size - 1] : 255;
  Check(ColoursToSrgb::From({data, size}), alpha);
  const std::vector<std::uint8_t> held = JpegProfile({data, size});
  Check(ColoursToSrgb::From(held), alpha);
  Check(PngColours({data, size}), alpha);
  return 0;
}
