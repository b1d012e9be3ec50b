#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Colour profiles for tests, written from the colorimetry (the primaries'
// and the white's chromaticities, and a tone curve), and what a colour of
// such a profile is in sRGB, worked out slowly another way: straight
// through XYZ at the profile's own white, with no table and no adaptation
// to the profile connection's D50.

struct Chromaticity {
  double x, y;
};

// How the profile's tone curve is written.
enum class CurveKind {
  kIdentity,          // a curve of no entries: linear
  kGamma,             // a curve of one entry: a gamma in steps of 1/256
  kParametricGamma,   // a parametric curve of the first kind: a gamma
  kParametricSrgb,    // a parametric curve of the fourth kind, sRGB's
  kTableSrgb,         // a curve of 1024 entries, sRGB's
  kParametricBroken,  // a parametric curve of a kind there is none of
};

struct ProfileColours {
  std::string name;  // the profile's description, and the tests' name for it
  Chromaticity red, green, blue, white;
  CurveKind curve;
  double gamma = 1;  // for the kinds that are a gamma
};

// Some colours of phones, cameras and tools.
extern const ProfileColours kDisplayP3, kLinearSrgb, kGamma18Srgb, kGamma22Srgb, kSrgb, kSrgbTable, kWideGamma22,
    kP3Gamma22;

// An RGB display profile of |colours|: matrix and tone curves, version 4.
std::vector<std::uint8_t> ProfileBytes(const ProfileColours& colours);

// A profile of the grey kind, with one tone curve (gamma 1.8): no RGB.
std::vector<std::uint8_t> GreyProfileBytes();

// The sRGB colour (red, green, blue) that |rgb| of |colours| is, colours
// out of sRGB's gamut clipped to it.
std::array<int, 3> ModelSrgb(const ProfileColours& colours, std::array<int, 3> rgb);
