/*
 * Builds ICC profiles byte by byte and, by separate arithmetic, works out the sRGB colour a reader
 * should get from them. ProfileBytes turns chromaticities into colorants adapted to D50 and a
 * CurveKind into a tag, and Profile lays the tags out behind a header and a table of offsets.
 * ModelSrgb never reads those bytes: it applies Linear and the matrices to the same
 * ProfileColours. CurveTag and Linear therefore have to describe the same curve for each kind,
 * down to the rounding of a stored gamma and the shared parameter arrays; a change to one needs
 * the same change in the other.
 */
#include "tests/support/ProfileBytes.h"

#include <algorithm>
#include <cmath>

#include "gui/services/Colorimetry.h"

namespace {

using namespace colorimetry;

constexpr Chromaticity kD65{0.3127, 0.3290};

Vector Xyz(Chromaticity c) { return colorimetry::Xyz(c.x, c.y); }

// RGB to XYZ at the profile's own white.
Matrix ToXyz(const ProfileColours& p) { return RgbToXyz(Xyz(p.red), Xyz(p.green), Xyz(p.blue), Xyz(p.white)); }

// A gamma as a one-entry curve holds it, in 256ths.
double StoredGamma(double gamma) { return std::round(gamma * 256) / 256; }

// Appends numbers with their highest byte first, the order ICC profiles use. Signature reads four
// characters, so a shorter name has to be filled out with spaces, as "XYZ " is.
class Writer {
 public:
  void U8(unsigned v) { bytes.push_back(std::uint8_t(v)); }
  void U16(unsigned v) { U8(v >> 8), U8(v); }
  void U32(std::uint32_t v) { U16(v >> 16), U16(v & 0xFFFF); }
  void Signature(const char* s) { U32(std::uint32_t(s[0]) << 24 | std::uint32_t(s[1]) << 16 | s[2] << 8 | s[3]); }
  // A signed number in 65536ths, rounded to the nearest: -0.1 becomes -6554, stored as 0xFFFFE666.
  // Going through int32_t keeps the sign in two's complement.
  void Fixed(double v) { U32(std::uint32_t(std::int32_t(std::lround(v * 65536)))); }
  void Pad() {
    while (bytes.size() % 4) U8(0);
  }
  std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> XyzTag(const Vector& v) {
  Writer w;
  w.Signature("XYZ "), w.U32(0);
  for (double c : v) w.Fixed(c);
  return w.bytes;
}

std::vector<std::uint8_t> TextTag(const std::string& text) {
  Writer w;
  // One record of 12 bytes follows. The text starts at byte 28: 16 bytes up to here, then the
  // record's language and country, length and offset. The length counts bytes, two for each
  // character.
  w.Signature("mluc"), w.U32(0), w.U32(1), w.U32(12);
  w.Signature("enUS"), w.U32(std::uint32_t(text.size() * 2)), w.U32(28);
  // Each char is widened to one UTF-16 unit, so the text has to be plain ASCII to come out as
  // written.
  for (char c : text) w.U16(std::uint8_t(c));
  return w.bytes;
}

// The parameters CurveTag writes for the parametric kinds that have more
// than a gamma, after the gamma.
constexpr std::array<double, 2> kCut{1.1, -0.1};               // nothing below 1/11
constexpr std::array<double, 3> kCutOffset{1.0, -0.05, 0.03};  // 0.03 below 0.05
// In the order a, b, c, d, e, f. With a gamma of 2.4 the curve jumps at d, from about 0.005 just
// below 0.04045 to about 0.103 at it, so taking the wrong branch shows clearly.
constexpr std::array<double, 6> kTwoPart{0.9 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045, 0.1, 0.002};

// What |p|'s curve makes of a stored value |v|, 0 to 1.
double Linear(const ProfileColours& p, double v) {
  const double g = p.gamma;
  switch (p.curve) {
    case CurveKind::kIdentity: return v;
    // The gamma as the file holds it, not as asked for: 1.8 is stored as 461/256, which is
    // 1.80078. The parametric kind below keeps 65536ths, so there the plain gamma is close enough.
    case CurveKind::kGamma: return std::pow(v, StoredGamma(g));
    case CurveKind::kParametricGamma: return std::pow(v, g);
    case CurveKind::kParametricSrgb:
    case CurveKind::kTableSrgb: return SrgbDecode(v);
    case CurveKind::kTableGamma: return std::pow(v, g);
    case CurveKind::kParametricBroken: return v;
    case CurveKind::kParametricCut: {
      const auto [a, b] = kCut;
      // The test comes before the power because a negative base gives NaN for a gamma such as 2.2,
      // and a positive result for 2.0, where the curve has to be flat.
      return a * v + b >= 0 ? std::pow(a * v + b, g) : 0;
    }
    case CurveKind::kParametricCutOffset: {
      const auto [a, b, c] = kCutOffset;
      return (a * v + b >= 0 ? std::pow(a * v + b, g) : 0) + c;
    }
    case CurveKind::kParametricTwoPart: {
      const auto [a, b, c, d, e, f] = kTwoPart;
      return v >= d ? std::pow(a * v + b, g) + e : c * v + f;
    }
  }
  return v;
}

// A profile of |tags| (signature and data, in that order), each at a
// multiple of four bytes, after the header of |space| colours.
std::vector<std::uint8_t> Profile(const char* space,
                                  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>>& tags) {
  std::vector<std::uint32_t> offsets;
  // Offsets count from the start of the profile: the header's 128 bytes, the tag count's 4, and 12
  // for each table entry. With ten tags the first one's data starts at 252.
  std::uint32_t at = 128 + 4 + 12 * std::uint32_t(tags.size());
  for (const auto& tag : tags) {
    offsets.push_back(at);
    // Rounds the size up to a multiple of four, 14 to 16 for example. It has to match what Pad
    // adds when the data is written, or later offsets point to the wrong place. The table itself
    // keeps the unpadded size.
    at += std::uint32_t(tag.second.size() + 3) / 4 * 4;
  }
  Writer w;
  // After the loop above, at is the end of the last padded tag, which is the size of the whole
  // profile.
  w.U32(at), w.U32(0), w.U32(0x04300000);
  w.Signature("mntr"), w.Signature(space), w.Signature("XYZ ");
  for (unsigned v : {2026u, 1u, 1u, 0u, 0u, 0u}) w.U16(v);
  w.Signature("acsp");
  // These 28 bytes fill 40 to 67, so the D50 white that follows lands at byte 68, where the header
  // keeps it.
  for (int i = 0; i < 7; ++i) w.U32(0);  // platform, flags, maker, model, attributes, intent
  for (double v : kD50) w.Fixed(v);
  while (w.bytes.size() < 128) w.U8(0);  // creator, identity, reserved
  w.U32(std::uint32_t(tags.size()));
  for (std::size_t i = 0; i < tags.size(); ++i)
    w.Signature(tags[i].first), w.U32(offsets[i]), w.U32(std::uint32_t(tags[i].second.size()));
  for (const auto& tag : tags) {
    w.bytes.insert(w.bytes.end(), tag.second.begin(), tag.second.end());
    w.Pad();
  }
  return w.bytes;
}

constexpr Chromaticity kSrgbRed{0.64, 0.33}, kSrgbGreen{0.30, 0.60}, kSrgbBlue{0.15, 0.06};

}  // namespace

std::vector<std::uint8_t> TableCurveTag(const std::vector<unsigned>& entries) {
  Writer w;
  w.Signature("curv"), w.U32(0), w.U32(std::uint32_t(entries.size()));
  for (unsigned v : entries) w.U16(v);
  return w.bytes;
}

std::vector<std::uint8_t> ParametricCurveTag(unsigned kind, const std::vector<double>& parameters) {
  Writer w;
  w.Signature("para"), w.U32(0), w.U16(kind), w.U16(0);
  for (double v : parameters) w.Fixed(v);
  return w.bytes;
}

const Colorants kPublishedSrgbColorants{
    {{0.4360747, 0.3850649, 0.1430804}, {0.2225045, 0.7168786, 0.0606169}, {0.0139322, 0.0971045, 0.7141733}}};

const ProfileColours kDisplayP3{"Display P3",   {0.680, 0.320}, {0.265, 0.690},
                                {0.150, 0.060}, kD65,           CurveKind::kParametricSrgb};
const ProfileColours kLinearSrgb{"linear", kSrgbRed, kSrgbGreen, kSrgbBlue, kD65, CurveKind::kIdentity};
const ProfileColours kGamma18Srgb{"gamma 1.8", kSrgbRed, kSrgbGreen, kSrgbBlue, kD65, CurveKind::kGamma, 1.8};
const ProfileColours kGamma22Srgb{"gamma 2.2", kSrgbRed, kSrgbGreen, kSrgbBlue, kD65, CurveKind::kGamma, 2.2};
const ProfileColours kSrgb{"sRGB", kSrgbRed, kSrgbGreen, kSrgbBlue, kD65, CurveKind::kParametricSrgb};
const ProfileColours kSrgbTable{"sRGB table", kSrgbRed, kSrgbGreen, kSrgbBlue, kD65, CurveKind::kTableSrgb};
const ProfileColours kWideGamma22{
    "wide gamma 2.2", {0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}, kD65, CurveKind::kParametricGamma, 2.2};
const ProfileColours kP3Gamma22{
    "P3 gamma 2.2", {0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}, kD65, CurveKind::kGamma, 2.2};
const ProfileColours kGamma22Table{"gamma 2.2 table",      kSrgbRed, kSrgbGreen, kSrgbBlue, kD65,
                                   CurveKind::kTableGamma, 2.2};
const ProfileColours kGamma18Table{"gamma 1.8 table",      kSrgbRed, kSrgbGreen, kSrgbBlue, kD65,
                                   CurveKind::kTableGamma, 1.8};
const ProfileColours kP3Cut{"P3 cut", {0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}, kD65, CurveKind::kParametricCut,
                            2.0};
const ProfileColours kP3CutOffset{
    "P3 cut and offset", {0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}, kD65, CurveKind::kParametricCutOffset, 2.2};
const ProfileColours kP3TwoPart{
    "P3 two parts", {0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}, kD65, CurveKind::kParametricTwoPart, 2.4};
// Its white is the profile connection's own: colorants that need no
// adaptation, and colours that do, to sRGB's.
const ProfileColours kWideD50{
    "wide D50", {0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}, {0.3457, 0.3585}, CurveKind::kParametricGamma, 2.2};

std::vector<std::uint8_t> CurveTag(const ProfileColours& p) {
  auto table = [](int size, auto curve) {
    std::vector<unsigned> entries;
    // Dividing by size - 1 puts the last entry at exactly 1, so these curves run from 0 to 65535
    // in full.
    for (int i = 0; i < size; ++i) entries.push_back(unsigned(std::lround(curve(i / double(size - 1)) * 65535)));
    return TableCurveTag(entries);
  };
  auto withGamma = [&](auto parameters) {
    std::vector<double> all{p.gamma};
    all.insert(all.end(), parameters.begin(), parameters.end());
    return all;
  };
  switch (p.curve) {
    case CurveKind::kIdentity: return TableCurveTag({});
    // StoredGamma has already rounded to 256ths, so the product is whole and the cast, which would
    // otherwise cut 460.8 to 460, loses nothing.
    case CurveKind::kGamma: return TableCurveTag({unsigned(StoredGamma(p.gamma) * 256)});
    case CurveKind::kParametricGamma: return ParametricCurveTag(0, {p.gamma});
    case CurveKind::kParametricSrgb: return ParametricCurveTag(3, {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045});
    case CurveKind::kTableSrgb: return table(1024, SrgbDecode);
    // With 256 entries each 8-bit value falls on an entry, i / 255. The 1024 entries above do not
    // line up that way, so a reader has to interpolate between them.
    case CurveKind::kTableGamma: return table(256, [&](double v) { return std::pow(v, p.gamma); });
    case CurveKind::kParametricBroken: return ParametricCurveTag(9, {2.2});
    case CurveKind::kParametricCut: return ParametricCurveTag(1, withGamma(kCut));
    case CurveKind::kParametricCutOffset: return ParametricCurveTag(2, withGamma(kCutOffset));
    case CurveKind::kParametricTwoPart: return ParametricCurveTag(4, withGamma(kTwoPart));
  }
  return {};
}

Colorants TwoColorantsAlike(Colorants colorants) {
  // Two equal columns make the determinant zero, so the matrix has no inverse.
  for (auto& row : colorants) row[2] = row[1];
  return colorants;
}

Colorants FaintColorants(Colorants colorants) {
  for (auto& row : colorants)
    for (double& v : row) v *= 0.03;
  return colorants;
}

std::vector<unsigned> FallingTable() {
  std::vector<unsigned> down;
  // 255 * 257 is 65535, so the last entry is exactly 0 and nothing wraps below it.
  for (unsigned i = 0; i < 256; ++i) down.push_back(65535 - i * 257);
  return down;
}

Colorants ColorantsOf(const ProfileColours& colours) {
  // The right-hand matrix acts first: RGB to XYZ at the profile's own white, then that white to
  // D50. Full red, green and blue together thus give D50.
  return Multiply(Bradford(Xyz(colours.white), kD50), ToXyz(colours));
}

std::vector<std::uint8_t> ProfileBytes(const ProfileColours& colours) {
  const std::vector<std::uint8_t> curve = CurveTag(colours);
  return ProfileBytes(colours, ColorantsOf(colours), {curve, curve, curve});
}

std::vector<std::uint8_t> ProfileBytes(const ProfileColours& colours, const Colorants& colorants,
                                       const std::array<std::vector<std::uint8_t>, 3>& curves) {
  auto column = [&](int j) { return XyzTag({colorants[0][j], colorants[1][j], colorants[2][j]}); };
  // The adaptation comes from the colours' white even when the caller passes other colorants. The
  // white point tag holds D50 whatever the profile's white, so this tag alone tells the original
  // white.
  const Matrix adaptation = Bradford(Xyz(colours.white), kD50);
  Writer chad;
  chad.Signature("sf32"), chad.U32(0);
  for (const auto& row : adaptation)
    for (double v : row) chad.Fixed(v);
  return Profile("RGB ", {{"desc", TextTag(colours.name)},
                          {"cprt", TextTag("No copyright, use freely")},
                          {"wtpt", XyzTag(kD50)},
                          {"chad", chad.bytes},
                          {"rXYZ", column(0)},
                          {"gXYZ", column(1)},
                          {"bXYZ", column(2)},
                          {"rTRC", curves[0]},
                          {"gTRC", curves[1]},
                          {"bTRC", curves[2]}});
}

std::vector<std::uint8_t> GreyProfileBytes() {
  // The primaries stay empty because a grey profile has no colorants; only the name, curve kind
  // and gamma are used.
  const ProfileColours grey{"grey", {}, {}, {}, kD65, CurveKind::kGamma, 1.8};
  return Profile("GRAY", {{"desc", TextTag(grey.name)}, {"wtpt", XyzTag(kD50)}, {"kTRC", CurveTag(grey)}});
}

std::array<int, 3> ModelSrgb(const ProfileColours& colours, std::array<int, 3> rgb) {
  Vector linear{};
  for (int i = 0; i < 3; ++i) linear[i] = Linear(colours, rgb[i] / 255.0);
  const ProfileColours srgb{"", kSrgbRed, kSrgbGreen, kSrgbBlue, kD65, CurveKind::kParametricSrgb};
  // From the profile's white to sRGB's.
  const Matrix adaptation = Bradford(Xyz(colours.white), Xyz(kD65));
  // Read from the inside out: linear RGB to XYZ, to sRGB's white, then to linear sRGB. Clipping
  // comes after this, on linear values and before encoding, so a colour outside the gamut loses
  // only the channels that overflow.
  const Vector out = Apply(Inverse(ToXyz(srgb)), Apply(adaptation, Apply(ToXyz(colours), linear)));
  std::array<int, 3> encoded{};
  for (int i = 0; i < 3; ++i) encoded[i] = int(std::lround(SrgbEncode(std::clamp(out[i], 0.0, 1.0)) * 255));
  return encoded;
}
