#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Colour profiles for tests, written from the colorimetry: the primaries'
// and the white's chromaticities, and a tone curve. Beside them, what a
// colour of such a profile is in sRGB, worked out slowly another way. That
// way goes straight through XYZ at the profile's own white and adapts it
// to sRGB's white directly, with no table and no stop at the profile
// connection's D50.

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
  kTableGamma,        // a curve of 256 entries, a gamma
  kParametricBroken,  // a parametric curve of a kind there is none of
  // Parametric curves of the second, third and fifth kinds, of a gamma,
  // with the parameters CurveTag writes: each takes its other branch (an
  // offset, a cut-off) somewhere within 0 to 1.
  kParametricCut,
  kParametricCutOffset,
  kParametricTwoPart,
};

struct ProfileColours {
  std::string name;  // the profile's description, and the tests' name for it
  Chromaticity red, green, blue, white;
  CurveKind curve;
  double gamma = 1;  // for the kinds that are a gamma
};

// Some colours of phones, cameras and tools, and of each way of writing a
// tone curve.
extern const ProfileColours kDisplayP3, kLinearSrgb, kGamma18Srgb, kGamma22Srgb, kSrgb, kSrgbTable, kWideGamma22,
    kP3Gamma22, kGamma22Table, kGamma18Table, kP3Cut, kP3CutOffset, kP3TwoPart, kWideD50;

// An RGB display profile of |colours|: matrix and tone curves, version 4.
std::vector<std::uint8_t> ProfileBytes(const ProfileColours& colours);

// A profile's colorants: red's, green's and blue's XYZ at D50 in columns.
using Colorants = std::array<std::array<double, 3>, 3>;
Colorants ColorantsOf(const ProfileColours& colours);
// sRGB's colorants at D50 as published to seven decimals, for the whites
// D65 (0.95047, 1, 1.08883) and D50 (0.96422, 1, 0.82521): worked out
// elsewhere, not by the arithmetic the profiles here are written with.
extern const Colorants kPublishedSrgbColorants;

// Tone curve tags as they are written: a table of |entries| (in 65535ths;
// one entry is a gamma in 256ths), and a parametric curve of |kind| (0 to
// 4 as stored) with its |parameters|.
std::vector<std::uint8_t> TableCurveTag(const std::vector<unsigned>& entries);
std::vector<std::uint8_t> ParametricCurveTag(unsigned kind, const std::vector<double>& parameters);
// The curve tag a profile of |colours| has.
std::vector<std::uint8_t> CurveTag(const ProfileColours& colours);

// Parts no reader can take: |colorants| with blue's the same as green's,
// and with every one so faint that their determinant is under 1e-5; and a
// table that goes down.
Colorants TwoColorantsAlike(Colorants colorants);
Colorants FaintColorants(Colorants colorants);
std::vector<unsigned> FallingTable();

// A profile of |colours|' name and white with other parts, as they are
// given: |colorants|, and red's, green's and blue's |curves| (tags).
std::vector<std::uint8_t> ProfileBytes(const ProfileColours& colours, const Colorants& colorants,
                                       const std::array<std::vector<std::uint8_t>, 3>& curves);

// A profile of the grey kind, with one tone curve (gamma 1.8): no RGB.
std::vector<std::uint8_t> GreyProfileBytes();

// The sRGB colour (red, green, blue) that |rgb| of |colours| is, colours
// out of sRGB's gamut clipped to it.
std::array<int, 3> ModelSrgb(const ProfileColours& colours, std::array<int, 3> rgb);
