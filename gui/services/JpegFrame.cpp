#include "gui/services/JpegFrame.h"

#include <algorithm>
#include <vector>

namespace {

struct Component {
  int horizontal, vertical;  // sampling factors, 1 to 4
};

// The bytes of every coefficient of a frame of |components|: each holds
// blocks of 8 x 8 over its share of the pixels, at two bytes a coefficient.
std::int64_t CoefficientBytes(int width, int height, const std::vector<Component>& components) {
  int mostAcross = 1, mostDown = 1;
  for (const Component& c : components)
    mostAcross = std::max(mostAcross, c.horizontal), mostDown = std::max(mostDown, c.vertical);
  std::int64_t bytes = 0;
  for (const Component& c : components) {
    const std::int64_t across = (std::int64_t{width} * c.horizontal + mostAcross * 8 - 1) / (mostAcross * 8);
    const std::int64_t down = (std::int64_t{height} * c.vertical + mostDown * 8 - 1) / (mostDown * 8);
    bytes += across * down * 64 * 2;
  }
  return bytes;
}

}  // namespace

std::optional<JpegFrame> JpegFrameOf(std::span<const std::uint8_t> head) {
  auto has = [&](std::size_t at, std::size_t size) { return at <= head.size() && size <= head.size() - at; };
  auto u16 = [&](std::size_t at) { return int(head[at]) << 8 | head[at + 1]; };
  if (!has(0, 2) || head[0] != 0xFF || head[1] != 0xD8) return std::nullopt;
  std::optional<JpegFrame> frame;
  std::vector<Component> components;
  bool wholeFileHeld = false;
  // The segments before the first scan, each a marker and a length that
  // counts itself.
  std::size_t at = 2;
  while (has(at, 4) && head[at] == 0xFF) {
    const std::uint8_t marker = head[at + 1];
    if (marker == 0xFF) {  // a fill byte
      ++at;
      continue;
    }
    const std::size_t length = std::size_t(u16(at + 2));
    if (marker == 0xD9 || length < 2) break;
    // The frame's header: one of the start-of-frame markers, which are
    // 0xC0 to 0xCF but for the tables' 0xC4, 0xC8 and 0xCC.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (frame || length < 8 || !has(at + 4, length - 2)) return std::nullopt;
      const int count = head[at + 9];
      if (count < 1 || length != 8 + std::size_t(count) * 3) return std::nullopt;
      for (int i = 0; i < count; ++i) {
        const std::uint8_t sampling = head[at + 11 + std::size_t(i) * 3];
        const Component c{sampling >> 4, sampling & 0x0F};
        if (c.horizontal < 1 || c.horizontal > 4 || c.vertical < 1 || c.vertical > 4) return std::nullopt;
        components.push_back(c);
      }
      frame = JpegFrame{u16(at + 7), u16(at + 5), 0};
      // Progressive frames: 0xC2, 0xC6, 0xCA and 0xCE.
      wholeFileHeld = (marker & 0x03) == 0x02;
    }
    if (marker == 0xDA) {  // the first scan
      if (!frame || !has(at + 4, 1)) return std::nullopt;
      if (head[at + 4] < components.size()) wholeFileHeld = true;
      if (wholeFileHeld) frame->heldBytes = CoefficientBytes(frame->width, frame->height, components);
      return frame;
    }
    at += 2 + length;
  }
  if (frame) frame->heldBytes = CoefficientBytes(frame->width, frame->height, components);
  return frame;
}
