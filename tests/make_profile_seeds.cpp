// Makes the colour profile fuzzer's seeds from the tests' profiles: RGB
// ones of each kind of tone curve, a grey one, and a JPEG's first bytes
// holding the Display P3 profile in two parts.
//   make_profile_seeds FOLDER   (fuzz/corpus/colour_profile)

#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "tests/EmbeddedProfile.h"
#include "tests/ProfileBytes.h"

namespace {

void Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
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
  return 0;
}
