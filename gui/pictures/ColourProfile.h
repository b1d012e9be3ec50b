#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "gui/pictures/DecodedPixels.h"

// A conversion from a picture's colour profile (a phone's Display P3, say)
// to the sRGB the board shows. It serves systems whose own picture reader
// does not convert. It reads a profile of RGB colorants and tone curves
// from its bytes.
//
// Some profiles give nothing to do, and the picture is shown as it is:
// - one that means sRGB as it is: sRGB's primaries, with sRGB's curve or
//   the plain gamma 2.2 that many tools write for it;
// - one of another kind (tables, CMYK, grey);
// - one that does not read;
// - one that cannot be turned back, with colorants or a curve that lose
//   colours.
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
// picture of it is shown as it is. That holds when it has sRGB's primaries,
// give or take their rounding, and its three curves are all sRGB's own or
// all the plain gamma 2.2 that many tools write for sRGB. Curves are judged
// by what they do, however they are written. Each reader asks this of its
// own reading of a profile, so that every reader shows such a picture
// alike.
//
// |linear| gives each channel's linear light, from 0 to 1, for a stored
// byte, by the profile's curves. |toSrgb| converts a colour by the
// profile's colorants, with sRGB's curve in and out.
bool MeansSrgbAsStored(const std::function<std::array<double, 3>(std::uint8_t)>& linear,
                       const std::function<std::array<std::uint8_t, 3>(std::array<std::uint8_t, 3>)>& toSrgb);
