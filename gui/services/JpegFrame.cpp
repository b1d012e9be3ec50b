#include "gui/services/JpegFrame.h"

#include <algorithm>
#include <vector>

#include "gui/services/JpegSegments.h"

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
  if (head.size() < 2 || head[0] != 0xFF || head[1] != 0xD8) return std::nullopt;
  auto u16 = [](std::span<const std::uint8_t> data, std::size_t at) { return int(data[at]) << 8 | data[at + 1]; };
  std::optional<JpegFrame> frame;
  std::vector<Component> components;
  bool wholeFileHeld = false;
  // The segments before the first scan.
  JpegSegments segments(head);
  while (const std::optional<JpegSegment> segment = segments.Next()) {
    const std::uint8_t marker = segment->marker;
    const std::span<const std::uint8_t> data = segment->data;
    // The frame's header: one of the start-of-frame markers, which are
    // 0xC0 to 0xCF but for the tables' 0xC4, 0xC8 and 0xCC.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (frame || !segment->whole || data.size() < 6) return std::nullopt;
      const int count = data[5];
      if (count < 1 || data.size() != 6 + std::size_t(count) * 3) return std::nullopt;
      for (int i = 0; i < count; ++i) {
        const std::uint8_t sampling = data[7 + std::size_t(i) * 3];
        const Component c{sampling >> 4, sampling & 0x0F};
        if (c.horizontal < 1 || c.horizontal > 4 || c.vertical < 1 || c.vertical > 4) return std::nullopt;
        components.push_back(c);
      }
      frame = JpegFrame{u16(data, 3), u16(data, 1), 0};
      // Progressive frames: 0xC2, 0xC6, 0xCA and 0xCE.
      wholeFileHeld = (marker & 0x03) == 0x02;
    }
    if (marker == JpegSegments::kScan) {  // the first scan
      if (!frame || data.empty()) return std::nullopt;
      if (data[0] < components.size()) wholeFileHeld = true;
      if (wholeFileHeld) frame->heldBytes = CoefficientBytes(frame->width, frame->height, components);
      return frame;
    }
  }
  if (frame) frame->heldBytes = CoefficientBytes(frame->width, frame->height, components);
  return frame;
}
