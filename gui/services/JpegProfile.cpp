#include "gui/services/JpegProfile.h"

#include <cstring>

std::vector<std::uint8_t> JpegProfile(std::span<const std::uint8_t> head) {
  auto has = [&](std::size_t at, std::size_t size) { return at <= head.size() && size <= head.size() - at; };
  if (!has(0, 2) || head[0] != 0xFF || head[1] != 0xD8) return {};
  // Each part's bytes, by its number (1 on), and how many parts there are.
  std::vector<std::span<const std::uint8_t>> parts;
  std::size_t count = 0;
  // The segments before the picture's data, each a marker and a length
  // that counts itself.
  std::size_t at = 2;
  while (has(at, 4) && head[at] == 0xFF) {
    const std::uint8_t marker = head[at + 1];
    if (marker == 0xFF) {  // a fill byte
      ++at;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) break;  // the data starts, or the file ends
    const std::size_t length = std::size_t{head[at + 2]} << 8 | head[at + 3];
    if (length < 2) return {};
    constexpr char kName[] = "ICC_PROFILE";  // with its ending zero
    if (marker == 0xE2 && length >= 2 + sizeof kName + 2 && has(at + 4, sizeof kName + 2) &&
        std::memcmp(&head[at + 4], kName, sizeof kName) == 0) {
      if (!has(at + 2, length)) return {};  // cut short
      const std::size_t number = head[at + 4 + sizeof kName], of = head[at + 5 + sizeof kName];
      if (count == 0) count = of, parts.resize(count);
      if (of != count || number == 0 || number > count || !parts[number - 1].empty()) return {};
      const std::size_t start = at + 4 + sizeof kName + 2;
      parts[number - 1] = head.subspan(start, at + 2 + length - start);
    }
    at += 2 + length;
  }
  std::vector<std::uint8_t> profile;
  for (const auto& part : parts) {
    if (part.empty()) return {};
    profile.insert(profile.end(), part.begin(), part.end());
  }
  return profile;
}
