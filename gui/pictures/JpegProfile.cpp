#include "gui/pictures/JpegProfile.h"

#include <algorithm>

#include "gui/pictures/JpegSegments.h"

std::vector<std::uint8_t> JpegProfile(std::span<const std::uint8_t> head) {
  // Each part's bytes, by its number (1 on), and how many parts there are.
  std::vector<std::span<const std::uint8_t>> parts;
  std::size_t count = 0;
  // The segments before the picture's data. Where they do not hold
  // together the walk has lost its way, and whatever it found is no
  // profile to trust.
  JpegSegments segments(head);
  while (const std::optional<JpegSegment> segment = segments.Next()) {
    if (segment->marker == JpegSegments::kScan) break;
    constexpr char kName[] = "ICC_PROFILE";  // with its ending zero
    const std::span<const std::uint8_t> data = segment->data;
    if (segment->marker != 0xE2 || data.size() < sizeof kName + 2 ||
        !std::equal(std::begin(kName), std::end(kName), data.begin()))
      continue;
    if (!segment->whole) return {};
    const std::size_t number = data[sizeof kName], of = data[sizeof kName + 1];
    if (count == 0) count = of, parts.resize(count);
    if (of != count || number == 0 || number > count || !parts[number - 1].empty()) return {};
    parts[number - 1] = data.subspan(sizeof kName + 2);
  }
  if (segments.End() == JpegWalkEnd::kDamaged) return {};
  std::vector<std::uint8_t> profile;
  for (const auto& part : parts) {
    if (part.empty()) return {};
    profile.insert(profile.end(), part.begin(), part.end());
  }
  return profile;
}
