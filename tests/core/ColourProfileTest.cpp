// A picture's colour profile brings its colours to sRGB: colours of another
// gamut (Display P3) or tone curve (linear, gamma 1.8) are converted as the
// profile means them; sRGB, however written, is left as it is; a profile of
// another kind, or one cut short or spoilt, converts nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gui/services/ColourProfile.h"
#include "tests/support/ProfileBytes.h"

namespace {

using Rgb = std::array<std::uint8_t, 3>;

std::string Text(Rgb c) { return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]); }

// Worked out by hand from the colorimetry: the rows that guard the gamut,
// the tone curve, and clipping of what sRGB cannot show.
TEST(ColourProfile, KnownColoursComeOutAsWorkedOut) {
  const struct {
    int line;
    const ProfileColours& colours;
    Rgb in, out;
  } cases[] = {
      {__LINE__, kDisplayP3, {200, 100, 50}, {215, 93, 31}},
      {__LINE__, kDisplayP3, {255, 0, 0}, {255, 0, 0}},  // redder than sRGB can show: clipped
      {__LINE__, kDisplayP3, {255, 255, 255}, {255, 255, 255}},
      {__LINE__, kDisplayP3, {128, 128, 128}, {128, 128, 128}},  // the same white and curve: greys stay
      {__LINE__, kGamma18Srgb, {128, 128, 128}, {146, 146, 146}},
      {__LINE__, kGamma18Srgb, {64, 64, 64}, {81, 81, 81}},
      {__LINE__, kLinearSrgb, {128, 1, 64}, {188, 13, 137}},
      {__LINE__, kLinearSrgb, {0, 255, 0}, {0, 255, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line) + ": " + c.colours.name);
    const std::optional<ColoursToSrgb> conversion = ColoursToSrgb::From(ProfileBytes(c.colours));
    ASSERT_TRUE(conversion);
    EXPECT_EQ(Text(conversion->Map(c.in)), Text(c.out));
  }
}

// A profile of sRGB's colorants as published, not as this code adapts
// them, and a linear curve: its colours are sRGB's, so only the curve is
// converted, as worked out by hand (128/255 of the light is written 188).
// The profiles above are written with the adaptation the converter
// inverts, so a wrong constant in it would cancel out there; here it
// moves the primaries.
TEST(ColourProfile, PublishedSrgbColorantsConvertOnlyTheCurve) {
  const std::vector<std::uint8_t> linear = CurveTag(kLinearSrgb);
  const std::optional<ColoursToSrgb> conversion =
      ColoursToSrgb::From(ProfileBytes(kLinearSrgb, kPublishedSrgbColorants, {linear, linear, linear}));
  ASSERT_TRUE(conversion);
  const struct {
    int line;
    Rgb in, out;
  } cases[] = {
      {__LINE__, {128, 1, 64}, {188, 13, 137}},  // the curve alone, from its dark end up
      {__LINE__, {255, 0, 0}, {255, 0, 0}},      // each primary stays itself, with none of the others
      {__LINE__, {0, 255, 0}, {0, 255, 0}},      // green, the primary most of the light is in
      {__LINE__, {0, 0, 255}, {0, 0, 255}},      // blue, the faintest
      {__LINE__, {255, 255, 255}, {255, 255, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    EXPECT_EQ(Text(conversion->Map(c.in)), Text(c.out));
  }
}

// Against the slow model, which goes through XYZ at the profile's own
// white: every profile that converts, at the ends of each channel and
// between, with each way of writing a curve, and a white (D50) that is not
// sRGB's.
TEST(ColourProfile, ColoursAreConvertedAsTheModelWorksThemOut) {
  const std::vector<Rgb> colours = {{0, 0, 0},     {1, 1, 1},       {255, 255, 255}, {254, 0, 1},    {0, 254, 0},
                                    {0, 0, 255},   {200, 100, 50},  {50, 200, 100},  {100, 50, 200}, {10, 20, 30},
                                    {128, 64, 32}, {250, 240, 230}, {12, 250, 128}};
  for (const ProfileColours* profile : {&kDisplayP3, &kLinearSrgb, &kGamma18Srgb, &kWideGamma22, &kP3Gamma22,
                                        &kGamma18Table, &kP3Cut, &kP3CutOffset, &kP3TwoPart, &kWideD50}) {
    SCOPED_TRACE(profile->name);
    const std::optional<ColoursToSrgb> conversion = ColoursToSrgb::From(ProfileBytes(*profile));
    ASSERT_TRUE(conversion);
    for (const Rgb& c : colours) {
      SCOPED_TRACE(Text(c));
      const std::array<int, 3> model = ModelSrgb(*profile, {c[0], c[1], c[2]});
      const Rgb mapped = conversion->Map(c);
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(mapped[std::size_t(i)], model[std::size_t(i)], 1) << Text(mapped);
    }
  }
}

// sRGB's curve, or the gamma 2.2 many tools write for it, known by what
// it does, whether parametric, a gamma or a table.
TEST(ColourProfile, SrgbHoweverWrittenIsLeftAsItIs) {
  for (const ProfileColours* profile : {&kSrgb, &kSrgbTable, &kGamma22Srgb, &kGamma22Table}) {
    SCOPED_TRACE(profile->name);
    EXPECT_FALSE(ColoursToSrgb::From(ProfileBytes(*profile)));
  }
}

// The test both readers make, at its edges: a gamma within half a step of
// 2.2 at every byte (2.19, not 2.18), and probes moved by one, not two.
TEST(ColourProfile, SrgbIsToldByWhatTheCurvesAndPrimariesDo) {
  auto gamma = [](double g) { return [g](double x) { return std::pow(x, g); }; };
  auto srgb = [](double x) { return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4); };
  const std::function<double(double)> g22 = gamma(2.2);
  const struct {
    int line;
    const char* what;
    std::array<std::function<double(double)>, 3> curves;
    int moved;  // what the conversion adds to each probe's red
    bool asStored;
  } cases[] = {
      {__LINE__, "sRGB", {srgb, srgb, srgb}, 0, true},
      {__LINE__, "gamma 2.2", {g22, g22, g22}, 0, true},
      {__LINE__, "gamma 2.19", {gamma(2.19), gamma(2.19), gamma(2.19)}, 0, true},
      {__LINE__, "gamma 2.18", {gamma(2.18), gamma(2.18), gamma(2.18)}, 0, false},
      {__LINE__, "gamma 2.21", {gamma(2.21), gamma(2.21), gamma(2.21)}, 0, true},
      {__LINE__, "gamma 2.22", {gamma(2.22), gamma(2.22), gamma(2.22)}, 0, false},
      {__LINE__, "sRGB and gamma 2.2", {srgb, g22, srgb}, 0, false},
      {__LINE__, "probes moved by one", {srgb, srgb, srgb}, 1, true},
      {__LINE__, "probes moved by two", {g22, g22, g22}, -2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line) + ": " + c.what);
    EXPECT_EQ(MeansSrgbAsStored(
                  [&](std::uint8_t v) {
                    return std::array{c.curves[0](v / 255.0), c.curves[1](v / 255.0), c.curves[2](v / 255.0)};
                  },
                  [&](Rgb rgb) {
                    return Rgb{std::uint8_t(rgb[0] + c.moved), rgb[1], rgb[2]};
                  }),
              c.asStored);
  }
}

// sRGB's primaries with sRGB's curve for red and blue but gamma 2.2 for
// green are no sRGB: green is converted, as Qt converts it.
TEST(ColourProfile, CurvesThatDifferAreConverted) {
  const std::vector<std::uint8_t> srgbCurve = CurveTag(kSrgb);
  const std::optional<ColoursToSrgb> conversion = ColoursToSrgb::From(
      ProfileBytes(kSrgb, ColorantsOf(kSrgb), {srgbCurve, ParametricCurveTag(0, {2.2}), srgbCurve}));
  ASSERT_TRUE(conversion);
  // 20/255 to the power 2.2 is 0.0037 of the light, which sRGB writes as 12.
  EXPECT_EQ(Text(conversion->Map({20, 20, 20})), "20,12,20");
}

// A profile is a player's file: whatever it holds converts nothing, rather
// than something wrong, or reads past its end.
TEST(ColourProfile, WhatIsNoRgbProfileOrDoesNotReadConvertsNothing) {
  // Display P3's curves are parametric, gamma 1.8 table's tables.
  const std::vector<std::uint8_t> p3 = ProfileBytes(kDisplayP3), table = ProfileBytes(kGamma18Table);
  auto changedIn = [](std::vector<std::uint8_t> profile, std::size_t at, std::vector<std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), profile.begin() + std::ptrdiff_t(at));
    return profile;
  };
  auto changed = [&](std::size_t at, std::vector<std::uint8_t> bytes) { return changedIn(p3, at, bytes); };
  auto number = [](const std::vector<std::uint8_t>& profile, std::size_t at) {
    return std::uint32_t(profile[at]) << 24 | std::uint32_t(profile[at + 1]) << 16 |
           std::uint32_t(profile[at + 2]) << 8 | profile[at + 3];
  };
  // Where the tag table's |entry| says its data are, and its size's field.
  auto tagIn = [&](const std::vector<std::uint8_t>& profile, std::size_t entry) {
    return std::size_t(number(profile, 128 + 4 + entry * 12 + 4));
  };
  auto tagAt = [&](std::size_t entry) { return tagIn(p3, entry); };
  constexpr std::size_t kBlueCurveSize = 128 + 4 + 9 * 12 + 8;
  // |colours| with its blue curve's tag four bytes, one parameter, short.
  auto oneParameterShort = [&](const ProfileColours& colours) {
    const std::vector<std::uint8_t> profile = ProfileBytes(colours);
    const std::uint32_t size = number(profile, kBlueCurveSize) - 4;
    return changedIn(profile, kBlueCurveSize,
                     {std::uint8_t(size >> 24), std::uint8_t(size >> 16), std::uint8_t(size >> 8), std::uint8_t(size)});
  };
  ASSERT_TRUE(ColoursToSrgb::From(p3));
  ASSERT_TRUE(ColoursToSrgb::From(table));
  ASSERT_EQ(number(table, tagIn(table, 9) + 8), 256u);
  // Display P3 with other colorants, or with one curve other.
  const Colorants colorants = ColorantsOf(kDisplayP3);
  const std::vector<std::uint8_t> srgbCurve = CurveTag(kSrgb);
  auto withColorants = [&](const Colorants& other) {
    return ProfileBytes(kDisplayP3, other, {srgbCurve, srgbCurve, srgbCurve});
  };
  auto withRed = [&](const std::vector<std::uint8_t>& curve) {
    return ProfileBytes(kDisplayP3, colorants, {curve, srgbCurve, srgbCurve});
  };
  const Colorants twoGreens = TwoColorantsAlike(colorants), faint = FaintColorants(colorants);
  const std::vector<unsigned> down = FallingTable();
  std::vector<unsigned> rising(65536);
  for (unsigned i = 0; i < rising.size(); ++i) rising[i] = i;
  // The most entries a table may have, as Qt allows.
  ASSERT_TRUE(ColoursToSrgb::From(withRed(TableCurveTag(rising))));
  rising.push_back(65535);
  const struct {
    int line;
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {__LINE__, "nothing", {}},
      {__LINE__, "grey", GreyProfileBytes()},
      {__LINE__, "a parametric curve of no such kind",
       ProfileBytes({"broken", kDisplayP3.red, kDisplayP3.green, kDisplayP3.blue, kDisplayP3.white,
                     CurveKind::kParametricBroken, 2.2})},
      {__LINE__, "CMYK", changed(16, {'C', 'M', 'Y', 'K'})},
      {__LINE__, "colours connected through Lab", changed(20, {'L', 'a', 'b', ' '})},
      {__LINE__, "no profile's mark", changed(36, {'a', 'c', 's', 'x'})},
      {__LINE__, "no red colorant", changed(128 + 4 + 4 * 12, {'r', 'X', 'Y', 'Q'})},
      {__LINE__, "a colorant of another type", changed(tagAt(4), {'X', 'Y', 'Z', 'Q'})},
      {__LINE__, "a curve of another type", changed(tagAt(7), {'c', 'u', 'r', 'x'})},
      // What cannot be turned back, as Qt finds it: no colours at all
      // rather than a black picture.
      {__LINE__, "no colorants", withColorants({})},
      {__LINE__, "two colorants the same", withColorants(twoGreens)},
      {__LINE__, "colorants all but the same", withColorants(faint)},
      {__LINE__, "a cut-off curve with no slope", withRed(ParametricCurveTag(1, {2.2, 0, 0.5}))},
      {__LINE__, "a cut-off and offset curve with no slope", withRed(ParametricCurveTag(2, {2.2, 0, 0.5, 0.1}))},
      {__LINE__, "a table going down", withRed(TableCurveTag(down))},
      {__LINE__, "a table of more entries than Qt reads", withRed(TableCurveTag(rising))},
      // Sizes and counts past the end, and so large that sums of them wrap.
      {__LINE__, "a tag past the end", changed(128 + 4 + 9 * 12 + 4, {0x00, 0x00, 0xFF, 0xF0})},
      {__LINE__, "a tag's size past the end", changed(128 + 4 + 9 * 12 + 8, {0xFF, 0xFF, 0xFF, 0xF0})},
      {__LINE__, "a table's count past the end", changedIn(table, tagIn(table, 9) + 8, {0x80, 0x00, 0x00, 0x01})},
      {__LINE__, "a table's count one past its entries", changedIn(table, tagIn(table, 9) + 8, {0, 0, 1, 1})},
      {__LINE__, "a cut-off curve's tag too short", oneParameterShort(kP3Cut)},
      {__LINE__, "a cut-off and offset curve's tag too short", oneParameterShort(kP3CutOffset)},
      {__LINE__, "a two-part curve's tag too short", oneParameterShort(kP3TwoPart)},
      {__LINE__, "a tag table of more tags than bytes", changed(128, {0xFF, 0xFF, 0xFF, 0xFF})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line) + ": " + c.what);
    EXPECT_FALSE(ColoursToSrgb::From(c.bytes));
  }
  // Cut anywhere, the last curve is cut short at least. Each cut is copied
  // to bytes of its own size, so that a read past them is a read past the
  // bytes the sanitizers watch.
  for (const std::vector<std::uint8_t>* whole : {&p3, &table})
    for (std::size_t size = 0; size < whole->size(); ++size) {
      const std::vector<std::uint8_t> cut(whole->begin(), whole->begin() + std::ptrdiff_t(size));
      EXPECT_FALSE(ColoursToSrgb::From(cut)) << "cut to " << size << " bytes";
    }
}

// Every kind of decoded pixels: the red byte where the kind puts it, a
// partly clear colour converted as the colour it is, a clear one left, and
// nothing past a row's pixels touched.
TEST(ColourProfile, PixelsAreConvertedInPlaceInTheirOrder) {
  const std::optional<ColoursToSrgb> conversion = ColoursToSrgb::From(ProfileBytes(kDisplayP3));
  ASSERT_TRUE(conversion);
  const Rgb converted = conversion->Map({200, 100, 50});
  constexpr std::uint8_t kSentinel = 0xA5;
  const struct {
    int line;
    DecodedPixels kind;
    std::vector<std::uint8_t> in, out;
  } cases[] = {
      {__LINE__, DecodedPixels::kBgr, {50, 100, 200, 50, 100, 200}, {31, 93, 215, 31, 93, 215}},
      {__LINE__, DecodedPixels::kPremultipliedBgra, {50, 100, 200, 255, 0, 0, 0, 0}, {31, 93, 215, 255, 0, 0, 0, 0}},
      {__LINE__, DecodedPixels::kPremultipliedRgba, {200, 100, 50, 255, 0, 0, 0, 0}, {215, 93, 31, 255, 0, 0, 0, 0}},
      // Half clear: 100, 50, 25 at 128 is 199, 100, 50 straight, 214, 93, 31 in sRGB.
      {__LINE__,
       DecodedPixels::kPremultipliedRgba,
       {100, 50, 25, 128, 100, 50, 25, 128},
       {107, 47, 16, 128, 107, 47, 16, 128}},
  };
  ASSERT_EQ(Text(converted), "215,93,31");
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    // Two rows of one pixel each, |pitch| apart, a sentinel between.
    const std::size_t pixel = c.in.size() / 2, pitch = pixel + 3;
    std::vector<std::uint8_t> rows(pitch * 2, kSentinel), expected(pitch * 2, kSentinel);
    for (std::size_t row = 0; row < 2; ++row) {
      std::copy_n(c.in.begin() + std::ptrdiff_t(row * pixel), pixel, rows.begin() + std::ptrdiff_t(row * pitch));
      std::copy_n(c.out.begin() + std::ptrdiff_t(row * pixel), pixel, expected.begin() + std::ptrdiff_t(row * pitch));
    }
    conversion->Convert(rows.data(), pitch, 1, 2, c.kind);
    EXPECT_EQ(rows, expected);
  }
}

}  // namespace
