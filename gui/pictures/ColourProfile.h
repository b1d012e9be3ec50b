#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "gui/pictures/DecodedPixels.h"

// A picture's colour profile (a phone's Display P3, say) turned into what
// brings its colours to the sRGB the board shows, for systems whose own
// reader does not convert: a profile of RGB colorants and tone curves, read
// from its bytes. Where the profile means sRGB as it is (sRGB's primaries,
// with sRGB's curve or the plain gamma 2.2 many tools write for it), or is
// of another kind (tables, CMYK, grey), or does not read, or cannot be
// turned back (colorants or a curve that lose colours), there is nothing
// to do, and the picture is shown as it is.
class ColoursToSrgb {
 public:
  // What |profile|, the bytes a picture file holds, takes to sRGB. Any
  // bytes may be given: they are read within their length only.
  static std::optional<ColoursToSrgb> From(std::span<const std::uint8_t> profile);
  // The same for a picture that gives no profile, only the chromaticities
  // (x, y) of its red, green and blue and of its white, and the gamma its
  // stored values are raised to for their light (a PNG's cHRM and gAMA):
  // its colorants adapted to D50 as a profile's are.
  static std::optional<ColoursToSrgb> FromChromaticities(const std::array<std::array<double, 2>, 4>& redGreenBlueWhite,
                                                         double gamma);

  // One colour (red, green, blue), out of sRGB's gamut clipped to it.
  std::array<std::uint8_t, 3> Map(std::array<std::uint8_t, 3> rgb) const;

  // Converts |width| x |height| pixels at |rows| (|pitch| bytes apart) in
  // place; premultiplied colours keep their alpha.
  void Convert(std::uint8_t* rows, std::size_t pitch, int width, int height, DecodedPixels kind) const;

 private:
  ColoursToSrgb() = default;
  // From the colorants (red's, green's and blue's XYZ at D50, in columns)
  // and each channel's curve, from a stored value to its light, both from
  // 0 to 1; nothing where there is nothing to do.
  static std::optional<ColoursToSrgb> FromColorants(const std::array<std::array<double, 3>, 3>& colorants,
                                                    const std::function<double(std::size_t channel, double)>& curve);

  // Each channel's byte to its linear light, 0 to 1.
  std::array<std::array<float, 256>, 3> linear_{};
  // The profile's linear RGB to sRGB's, rows by output.
  std::array<std::array<float, 3>, 3> matrix_{};
};

// Whether a profile means sRGB's colours as they are stored, so that a
// picture of it is shown as it is: its three curves all sRGB's own, or all
// the plain gamma 2.2 many tools write for sRGB, known by what they do
// however they are written, on sRGB's primaries give or take their
// rounding. Each reader asks it of its own reading of a profile, so that
// all show such a picture alike. |linear| is what the profile's curves make
// of a stored byte, each channel's linear light from 0 to 1; |toSrgb|
// converts a colour by the profile's colorants, with sRGB's curve in and
// out.
bool MeansSrgbAsStored(const std::function<std::array<double, 3>(std::uint8_t)>& linear,
                       const std::function<std::array<std::uint8_t, 3>(std::array<std::uint8_t, 3>)>& toSrgb);
