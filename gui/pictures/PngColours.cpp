#include "gui/pictures/PngColours.h"

#include <array>
#include <cstring>
#include <string_view>

namespace {

std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}

}  // namespace

std::optional<ColoursToSrgb> PngColours(std::span<const std::uint8_t> head) {
  constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto has = [&](std::size_t at, std::size_t size) { return at <= head.size() && size <= head.size() - at; };
  if (!has(0, sizeof kSignature) || std::memcmp(head.data(), kSignature, sizeof kSignature) != 0) return std::nullopt;
  // Red's, green's, blue's and the white's chromaticities: sRGB's where
  // the PNG names none.
  std::array<std::array<double, 2>, 4> named{{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, {0.3127, 0.3290}}};
  double gamma = 0;  // what a stored value is raised to for its light
  // Each chunk: its length, its type, its data and a check sum.
  for (std::size_t at = sizeof kSignature; has(at, 8); at += 12 + std::size_t{U32(head, at)}) {
    const std::size_t length = U32(head, at);
    const std::string_view type(reinterpret_cast<const char*>(&head[at + 4]), 4);
    if (type == "iCCP" || type == "sRGB") return std::nullopt;
    if (type == "IDAT" || type == "IEND") break;
    if (!has(at + 8, length)) return std::nullopt;  // cut short
    const std::span<const std::uint8_t> data = head.subspan(at + 8, length);
    // Both in 100000ths; the gamma is the one values were stored with.
    if (type == "gAMA" && length == 4 && U32(data, 0) != 0) gamma = 100000.0 / U32(data, 0);
    // The white first, then red, green and blue, each x then y.
    if (type == "cHRM" && length == 32)
      for (std::size_t i = 0; i < 8; ++i) named[(i / 2 + 3) % 4][i % 2] = U32(data, i * 4) / 100000.0;
  }
  if (gamma == 0) return std::nullopt;
  return ColoursToSrgb::FromChromaticities(named, gamma);
}
