// Makes the colour profile fuzzer's seeds from the tests' profiles: RGB
// ones of each kind of tone curve, a grey one, a JPEG's first bytes
// holding the Display P3 profile in two parts, and a PNG's giving P3's
// primaries at gamma 2.2 with no profile.
//   make_profile_seeds FOLDER   (fuzz/corpus/colour_profile)

#include <cmath>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "tests/support/EmbeddedProfile.h"
#include "tests/support/ProfileBytes.h"

namespace {

void Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// |values| in 100000ths, as a PNG's chunks hold them.
std::vector<std::uint8_t> Hundred000ths(const std::vector<double>& values) {
  std::vector<std::uint8_t> out;
  for (const double v : values) {
    const auto n = static_cast<std::uint32_t>(std::lround(v * 100000));
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(n >> shift));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string folder = argv[1];
  Save(folder + "/display-p3.profile", ProfileBytes(kDisplayP3));
  Save(folder + "/gamma-1.8.profile", ProfileBytes(kGamma18Srgb));
  Save(folder + "/linear.profile", ProfileBytes(kLinearSrgb));
  Save(folder + "/srgb-table.profile", ProfileBytes(kSrgbTable));
  Save(folder + "/gamma-1.8-table.profile", ProfileBytes(kGamma18Table));
  Save(folder + "/p3-two-part-curve.profile", ProfileBytes(kP3TwoPart));
  Save(folder + "/wide-gamma-2.2.profile", ProfileBytes(kWideGamma22));
  Save(folder + "/grey.profile", GreyProfileBytes());
  const std::vector<std::uint8_t> p3 = ProfileBytes(kDisplayP3);
  const std::size_t half = p3.size() / 2;
  std::vector<std::uint8_t> jpeg{0xFF, 0xD8};
  for (const auto& part :
       {ProfileSegment(2, 2, std::span(p3).subspan(half)), ProfileSegment(1, 2, std::span(p3).first(half))})
    jpeg.insert(jpeg.end(), part.begin(), part.end());
  jpeg.insert(jpeg.end(), {0xFF, 0xD9});
  Save(folder + "/two-parts.jpg", jpeg);
  // A PNG of one pixel, up to its end chunk; no reader here checks sums.
  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.insert(png.end(), {0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0, 0, 0, 0, 0});
  png.insert(png.end(), {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0, 0, 0, 0});
  const ProfileColours& c = kP3Gamma22;
  png = PngWithChunk(png, "cHRM",
                     Hundred000ths({c.white.x, c.white.y, c.red.x, c.red.y, c.green.x, c.green.y, c.blue.x, c.blue.y}));
  Save(folder + "/p3-gamma-2.2.png", PngWithChunk(png, "gAMA", Hundred000ths({1 / c.gamma})));
  return 0;
}
