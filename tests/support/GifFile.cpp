#include "tests/support/GifFile.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Codes of nine bits, written from the lowest bit up, in sub-blocks of at
// most 255 bytes.
class CodeWriter {
 public:
  void Put(unsigned code) {
    bits_ |= code << count_;
    count_ += 9;
    while (count_ >= 8) {
      bytes_.push_back(std::uint8_t(bits_));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  std::vector<std::uint8_t> SubBlocks() {
    if (count_ > 0) bytes_.push_back(std::uint8_t(bits_));
    std::vector<std::uint8_t> blocks;
    for (std::size_t at = 0; at < bytes_.size(); at += 255) {
      const std::size_t size = std::min<std::size_t>(255, bytes_.size() - at);
      blocks.push_back(std::uint8_t(size));
      blocks.insert(blocks.end(), bytes_.begin() + std::ptrdiff_t(at), bytes_.begin() + std::ptrdiff_t(at + size));
    }
    blocks.push_back(0);
    return blocks;
  }

 private:
  std::vector<std::uint8_t> bytes_;
  unsigned bits_ = 0;
  int count_ = 0;
};

void PutU16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(std::uint8_t(value));
  out.push_back(std::uint8_t(value >> 8));
}

}  // namespace

std::vector<std::uint8_t> GifFile(int width, int height, const std::function<std::uint32_t(int, int)>& colour,
                                  const std::optional<GifCanvas>& canvas) {
  std::vector<std::uint32_t> table;
  std::vector<std::uint8_t> indices;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = colour(x, y) & 0xFFFFFF;
      auto found = std::find(table.begin(), table.end(), c);
      if (found == table.end()) {
        if (table.size() == 256) throw std::invalid_argument("a GIF holds 256 colours at most");
        found = table.insert(table.end(), c);
      }
      indices.push_back(std::uint8_t(found - table.begin()));
    }
  // On a canvas, the entry after the frame's colours is the background's,
  // and clear; the black it holds is never seen.
  const std::uint8_t background = canvas ? std::uint8_t(table.size()) : 0;
  if (canvas && table.size() == 256) throw std::invalid_argument("a GIF on a canvas holds 255 colours at most");
  table.resize(256);

  std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a'};
  PutU16(gif, canvas ? canvas->width : width);
  PutU16(gif, canvas ? canvas->height : height);
  gif.insert(gif.end(), {0xF7, background, 0});  // a table of 256 colours, of eight bits each
  for (const std::uint32_t c : table)
    gif.insert(gif.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
  if (canvas) gif.insert(gif.end(), {0x21, 0xF9, 4, 1, 0, 0, background, 0});  // the background's colour is clear
  gif.push_back(0x2C);
  PutU16(gif, canvas ? canvas->left : 0);
  PutU16(gif, canvas ? canvas->top : 0);
  PutU16(gif, width);
  PutU16(gif, height);
  gif.insert(gif.end(), {0, 8});  // no table of its own; codes start at eight bits and one
  // Every pixel its own code. The decoder makes an entry of each code after
  // the first, so a clear code every 250 keeps the table, and the codes,
  // from growing past nine bits.
  constexpr unsigned kClear = 256, kEnd = 257;
  CodeWriter codes;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i % 250 == 0) codes.Put(kClear);
    codes.Put(indices[i]);
  }
  codes.Put(kEnd);
  const std::vector<std::uint8_t> blocks = codes.SubBlocks();
  gif.insert(gif.end(), blocks.begin(), blocks.end());
  gif.push_back(0x3B);
  return gif;
}
