// Any sequence of drawing operations on a few small bitmaps: sizes, pens of
// any colour and width, lines from anywhere, single pixels, block copies
// between and within bitmaps (scaled both ways, overlapping, reaching far
// outside), copies, resizes and changes of detail. Nothing may touch memory
// outside a bitmap, and every block copy between bitmaps of detail 1 must
// equal the slow model's.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "gui/raster/Bitmap.h"
#include "gui/raster/Canvas.h"
#include "tests/support/CopyModel.h"

namespace {

// Small sides keep the model quick; coordinates still reach everywhere.
constexpr int kMaxSide = 24;

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return pos_ >= size_; }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::int32_t Int32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
    return static_cast<std::int32_t>(v);
  }
  // Mostly near the bitmaps, sometimes anywhere in 32 bits.
  std::int32_t Coordinate() {
    const std::uint8_t kind = Byte();
    if (kind < 200) return static_cast<std::int32_t>(kind % 40) - 8;
    return Int32();
  }
  TRect Rect() { return {Coordinate(), Coordinate(), Coordinate(), Coordinate()}; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  std::array<TBitmap, 3> bitmaps;
  for (TBitmap& b : bitmaps) b.SetSize(7, 5);
  for (int step = 0; step < 64 && !in.Empty(); ++step) {
    TBitmap& b = bitmaps[in.Byte() % bitmaps.size()];
    TCanvas& canvas = b.Canvas();
    switch (in.Byte() % 8) {
      case 0: b.SetSize(in.Byte() % (kMaxSide + 1), in.Byte() % (kMaxSide + 1)); break;
      case 1:
        canvas.Pen.Color = static_cast<TColor>(in.Int32());
        canvas.Pen.Width = static_cast<std::int16_t>(in.Byte() << 8 | in.Byte());  // past the limit too
        break;
      case 2: canvas.MoveTo(in.Coordinate(), in.Coordinate()); break;
      case 3: canvas.LineTo(in.Coordinate(), in.Coordinate()); break;
      case 4: canvas.Pixels[in.Coordinate()][in.Coordinate()] = static_cast<TColor>(in.Int32()); break;
      case 5: {
        TBitmap& source = bitmaps[in.Byte() % bitmaps.size()];
        const TRect dest = in.Rect(), from = in.Rect();
        TBitmap before, expected;
        before.Assign(source);
        expected.Assign(b);
        ModelCopy(expected, dest, before, from);
        canvas.CopyRect(dest, source.Canvas(), from);
        if (b.Detail() == 1 && source.Detail() == 1 && !(b == expected)) {
          std::fprintf(stderr, "CopyRect {%d %d %d %d} <- {%d %d %d %d} differs from the model\n", dest.Left, dest.Top,
                       dest.Right, dest.Bottom, from.Left, from.Top, from.Right, from.Bottom);
          std::abort();
        }
        break;
      }
      case 6: b.Assign(bitmaps[in.Byte() % bitmaps.size()]); break;
      case 7: b.SetDetail(1 + in.Byte() % TBitmap::kMaxDetail); break;
    }
  }
  return 0;
}
