#include "gui/pictures/JpegFrame.h"

#include <algorithm>
#include <vector>

#include "gui/pictures/JpegSegments.h"
#include "gui/raster/ByteReader.h"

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
      if (frame || !segment->whole) return std::nullopt;
      // The sample's precision, the height and width, the count of
      // components, then three bytes each: its id, its sampling factors
      // (across in the high half, down in the low) and its table.
      // A read past the end gives nothing, and so does every one after it:
      // the count stands for all four.
      ByteReader read(data, ByteOrder::kBigEndian);
      read.Skip(1);
      const std::optional<std::uint16_t> height = read.U16(), width = read.U16();
      const std::optional<std::uint8_t> count = read.U8();
      if (!count || *count < 1 || read.Left() != std::size_t{*count} * 3) return std::nullopt;
      for (int i = 0; i < *count; ++i) {
        read.Skip(1);
        const std::uint8_t sampling = read.U8().value_or(0);
        read.Skip(1);
        const Component c{sampling >> 4, sampling & 0x0F};
        if (c.horizontal < 1 || c.horizontal > 4 || c.vertical < 1 || c.vertical > 4) return std::nullopt;
        components.push_back(c);
      }
      frame = JpegFrame{*width, *height, 0};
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
