#include "gui/pictures/ColourProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gui/pictures/Colorimetry.h"
#include "gui/raster/ByteReader.h"

namespace {

using namespace colorimetry;

constexpr std::uint32_t Signature(const char (&s)[5]) {
  return std::uint32_t(std::uint8_t(s[0])) << 24 | std::uint32_t(std::uint8_t(s[1])) << 16 |
         std::uint32_t(std::uint8_t(s[2])) << 8 | std::uint8_t(s[3]);
}

using Bytes = std::span<const std::uint8_t>;

// A cursor at |at| of a profile's bytes, whose numbers are big-endian.
ByteReader BigEndian(Bytes bytes, std::uint64_t at = 0) { return ByteReader(bytes, ByteOrder::kBigEndian).At(at); }

// A signed number of 16 whole bits and 16 of fraction.
double Fixed(std::uint32_t stored) { return std::int32_t(stored) / 65536.0; }

// The data of the tag |name| in a profile's tag table, else nothing.
std::optional<Bytes> Tag(Bytes profile, std::uint32_t name) {
  ByteReader table = BigEndian(profile, 128);
  // A table of more entries than there are bytes for is spoilt; counted
  // so, no product of the count overflows.
  const std::optional<std::uint32_t> count = table.U32();
  if (!count || *count > table.Left() / 12) return std::nullopt;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::uint32_t entry = *table.U32(), at = *table.U32(), size = *table.U32();
    if (entry == name) return BigEndian(profile, at).Bytes(size);
  }
  return std::nullopt;
}

// A tone curve: a channel's stored value, 0 to 1, to its linear light.
struct Curve {
  enum class Kind { kTable, kParametric } kind = Kind::kParametric;
  // A table's entries, two bytes each, evenly spaced over 0 to 1: read
  // where the profile holds them, at least 2 and at most 65536 of them.
  Bytes table;
  int function = 0;  // the parametric kind, 0 to 4, and its parameters
  std::array<double, 7> p{};

  double Entry(std::size_t i) const { return *BigEndian(table, i * 2).U16() / 65535.0; }
  double At(double x) const {
    if (kind == Kind::kTable) {
      const std::size_t last = table.size() / 2 - 1;
      const double place = x * double(last);
      const std::size_t below = std::min(std::size_t(place), last - 1);
      return Entry(below) + (Entry(below + 1) - Entry(below)) * (place - double(below));
    }
    const double g = p[0], a = p[1], b = p[2], c = p[3], d = p[4], e = p[5], f = p[6];
    auto power = [g](double base) { return std::pow(std::max(base, 0.0), g); };
    switch (function) {
      case 0: return power(x);
      case 1: return a * x + b >= 0 ? power(a * x + b) : 0;
      case 2: return (a * x + b >= 0 ? power(a * x + b) : 0) + c;
      case 3: return x >= d ? power(a * x + b) : c * x;
      default: return x >= d ? power(a * x + b) + e : c * x + f;
    }
  }
};

std::optional<Curve> ReadCurve(Bytes tag) {
  // A type, four reserved bytes, then the type's own fields.
  ByteReader read = BigEndian(tag);
  const std::optional<std::uint32_t> type = read.U32();
  if (!read.Skip(4) || !read.Has(4)) return std::nullopt;
  if (type == Signature("curv")) {
    // Past 65536 entries the Linux reader refuses a table.
    const std::uint32_t count = *read.U32();
    if (count > 65536 || count > read.Left() / 2) return std::nullopt;
    // No entries is the identity, one a gamma in 256ths.
    if (count < 2) return Curve{Curve::Kind::kParametric, {}, 0, {count == 0 ? 1 : *read.U16() / 256.0}};
    const Bytes entries = *read.Bytes(std::uint64_t{count} * 2);
    // A table going down cannot be turned back: the Linux reader refuses it.
    ByteReader values = BigEndian(entries);
    std::uint16_t before = *values.U16();
    while (const std::optional<std::uint16_t> value = values.U16()) {
      if (*value < before) return std::nullopt;
      before = *value;
    }
    return Curve{Curve::Kind::kTable, entries, 0, {}};
  }
  if (type == Signature("para")) {
    constexpr int kParameters[] = {1, 3, 4, 5, 7};
    const unsigned function = *read.U16();
    read.Skip(2);  // reserved
    if (function > 4 || !read.Has(std::size_t(kParameters[function]) * 4)) return std::nullopt;
    Curve curve{Curve::Kind::kParametric, {}, int(function), {}};
    for (int i = 0; i < kParameters[function]; ++i) curve.p[std::size_t(i)] = Fixed(*read.U32());
    // With no slope, the kinds cut off at -b/a have no cut-off: the Linux
    // reader refuses them.
    if ((function == 1 || function == 2) && curve.p[1] == 0) return std::nullopt;
    return curve;
  }
  return std::nullopt;
}

// Whatever a profile's numbers give, a linear light from 0 to 1.
double Bounded(double v) { return v > 0 ? std::min(v, 1.0) : 0; }  // NaN too is 0

// sRGB's linear RGB to XYZ as profiles hold colours: at D50, adapted from
// sRGB's white (D65) the linear Bradford way, as profiles' colorants are.
// Worked out from the primaries' chromaticities once, not copied rounded.
const Matrix& SrgbColorants() {
  static const Matrix colorants = [] {
    const Vector white = Xyz(0.3127, 0.3290);
    return Multiply(Bradford(white, kD50), RgbToXyz(Xyz(0.64, 0.33), Xyz(0.30, 0.60), Xyz(0.15, 0.06), white));
  }();
  return colorants;
}

// sRGB's encoding of a linear light in 65536 steps: fine enough that a
// byte comes out as the exact curve rounds it but for a hair's breadth.
const std::array<std::uint8_t, 65536>& EncodeTable() {
  static const auto table = [] {
    std::array<std::uint8_t, 65536> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = std::uint8_t(std::lround(SrgbEncode(double(i) / 65535) * 255));
    return t;
  }();
  return table;
}

std::uint8_t Encode(float linear) {
  const float bounded = linear > 0 ? std::min(linear, 1.0f) : 0.0f;
  return EncodeTable()[std::size_t(bounded * 65535 + 0.5f)];
}

}  // namespace

std::optional<ColoursToSrgb> ColoursToSrgb::From(std::span<const std::uint8_t> bytes) {
  const ByteReader profile = BigEndian(bytes);
  if (!profile.Has(132) || profile.At(36).U32() != Signature("acsp") || profile.At(16).U32() != Signature("RGB ") ||
      profile.At(20).U32() != Signature("XYZ "))
    return std::nullopt;
  Matrix colorants{};
  std::array<Curve, 3> curves;
  const std::array<std::array<std::uint32_t, 2>, 3> names{{{Signature("rXYZ"), Signature("rTRC")},
                                                           {Signature("gXYZ"), Signature("gTRC")},
                                                           {Signature("bXYZ"), Signature("bTRC")}}};
  for (std::size_t j = 0; j < 3; ++j) {
    const std::optional<Bytes> xyz = Tag(bytes, names[j][0]), trc = Tag(bytes, names[j][1]);
    if (!xyz || !trc) return std::nullopt;
    // A type, four reserved bytes and the colorant's three numbers.
    ByteReader colorant = BigEndian(*xyz);
    if (colorant.U32() != Signature("XYZ ") || !colorant.Skip(4) || !colorant.Has(12)) return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) colorants[i][j] = Fixed(*colorant.U32());
    std::optional<Curve> curve = ReadCurve(*trc);
    if (!curve) return std::nullopt;
    curves[j] = std::move(*curve);
  }

  return FromColorants(colorants, [&curves](std::size_t channel, double v) { return curves[channel].At(v); });
}

std::optional<ColoursToSrgb> ColoursToSrgb::FromChromaticities(
    const std::array<std::array<double, 2>, 4>& redGreenBlueWhite, double gamma) {
  const auto xyz = [&redGreenBlueWhite](std::size_t i) {
    return Xyz(redGreenBlueWhite[i][0], redGreenBlueWhite[i][1]);
  };
  for (const auto& [x, y] : redGreenBlueWhite)
    if (!(y > 0 && x >= 0 && x + y <= 1)) return std::nullopt;
  if (!(gamma > 0 && std::isfinite(gamma))) return std::nullopt;
  const Vector white = xyz(3);
  const Matrix colorants = Multiply(Bradford(white, kD50), RgbToXyz(xyz(0), xyz(1), xyz(2), white));
  return FromColorants(colorants, [gamma](std::size_t, double v) { return std::pow(v, gamma); });
}

std::optional<ColoursToSrgb> ColoursToSrgb::FromColorants(const Matrix& colorants,
                                                          const std::function<double(std::size_t, double)>& curve) {
  // Colorants that cannot be turned back (none, two alike, or all but so)
  // make no colour space for the Linux reader, which shows such a picture
  // as it is; converted, it would show black.
  const double determinant = Determinant(colorants);
  if (!std::isnormal(determinant) || std::abs(determinant) < 1e-5) return std::nullopt;

  ColoursToSrgb conversion;
  const Matrix toSrgb = Multiply(Inverse(SrgbColorants()), colorants);
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) conversion.matrix_[i][j] = float(toSrgb[i][j]);

  // sRGB's curve on the profile's primaries, to tell them from sRGB's.
  for (std::size_t c = 0; c < 3; ++c)
    for (int i = 0; i < 256; ++i) conversion.linear_[c][std::size_t(i)] = float(SrgbDecode(i / 255.0));
  if (MeansSrgbAsStored(
          [&](std::uint8_t v) {
            const double x = v / 255.0;
            return std::array{curve(0, x), curve(1, x), curve(2, x)};
          },
          [&](std::array<std::uint8_t, 3> rgb) { return conversion.Map(rgb); }))
    return std::nullopt;
  for (std::size_t c = 0; c < 3; ++c)
    for (int i = 0; i < 256; ++i) conversion.linear_[c][std::size_t(i)] = float(Bounded(curve(c, i / 255.0)));
  return conversion;
}

std::array<std::uint8_t, 3> ColoursToSrgb::Map(std::array<std::uint8_t, 3> rgb) const {
  const std::array<float, 3> linear{linear_[0][rgb[0]], linear_[1][rgb[1]], linear_[2][rgb[2]]};
  std::array<std::uint8_t, 3> out{};
  for (std::size_t i = 0; i < 3; ++i)
    out[i] = Encode(matrix_[i][0] * linear[0] + matrix_[i][1] * linear[1] + matrix_[i][2] * linear[2]);
  return out;
}

void ColoursToSrgb::Convert(std::uint8_t* rows, std::size_t pitch, int width, int height, DecodedPixels kind) const {
  const std::size_t step = kind == DecodedPixels::kBgr ? 3 : 4;
  const std::size_t red = kind == DecodedPixels::kPremultipliedRgba ? 0 : 2, blue = 2 - red;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* pixel = rows + pitch * std::size_t(y);
    for (int x = 0; x < width; ++x, pixel += step) {
      const unsigned alpha = step == 4 ? pixel[3] : 255;
      if (alpha == 0) continue;
      // A colour partly clear is converted as it is, then premultiplied again.
      auto straight = [&](std::uint8_t v) { return std::uint8_t(std::min(255u, (v * 255u + alpha / 2) / alpha)); };
      const std::array<std::uint8_t, 3> mapped = Map({straight(pixel[red]), straight(pixel[1]), straight(pixel[blue])});
      auto premultiplied = [&](std::uint8_t v) { return std::uint8_t((v * alpha + 127) / 255); };
      pixel[red] = premultiplied(mapped[0]), pixel[1] = premultiplied(mapped[1]),
      pixel[blue] = premultiplied(mapped[2]);
    }
  }
}

bool MeansSrgbAsStored(const std::function<std::array<double, 3>(std::uint8_t)>& linear,
                       const std::function<std::array<std::uint8_t, 3>(std::array<std::uint8_t, 3>)>& toSrgb) {
  // A curve passes when every byte lies within half a step of where the
  // curve takes it. sRGB's curve is judged after sRGB writes the light
  // back; gamma 2.2's is judged in linear light, because a table of 16-bit
  // entries cannot hold its darkest bytes any closer. A curve is one or the
  // other, never both, so mixed curves are neither.
  bool srgb = true, gamma22 = true;
  for (int i = 0; i < 256; ++i)
    for (const double v : linear(std::uint8_t(i))) {
      srgb = srgb && std::abs(SrgbEncode(Bounded(v)) * 255 - i) <= 0.5;
      gamma22 = gamma22 && std::abs(v - std::pow(i / 255.0, 2.2)) * 255 <= 0.5;
    }
  if (!srgb && !gamma22) return false;
  // Colours of each channel strong, middling and weak stay within one of
  // themselves only on sRGB's primaries, give or take their rounding.
  constexpr std::array<std::array<std::uint8_t, 3>, 3> kProbes{{{204, 102, 51}, {51, 204, 102}, {102, 51, 204}}};
  return std::all_of(kProbes.begin(), kProbes.end(), [&](const std::array<std::uint8_t, 3>& probe) {
    const std::array<std::uint8_t, 3> mapped = toSrgb(probe);
    for (std::size_t c = 0; c < 3; ++c)
      if (std::abs(int(mapped[c]) - int(probe[c])) > 1) return false;
    return true;
  });
}
