#include "tests/support/CopyModel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "gui/raster/Int128.h"

namespace {

// The copy rule, pixel by pixel, straight from its definition: slow and
// obvious. Each destination pixel inside the bitmap takes the AND of the
// source pixels that land on it; a source pixel outside the source bitmap
// reads as black. |before| is the source as it was before the copy.
Int128 CeilDivision(Int128 a, Int128 b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

// The block-relative source indices that land on destination index j, or
// nothing when they are so many that they must reach past any test bitmap.
std::optional<std::vector<std::int64_t>> SourcesOf(Int128 j, Int128 srcLen, Int128 dstLen) {
  if (dstLen >= srcLen)
    return std::vector<std::int64_t>{std::int64_t(CeilDivision((2 * j + 1) * srcLen, 2 * dstLen) - 1)};
  // Shrinking, source index k lands on ceil((2k+1)D / 2S) - 1; those that
  // land on j lie near j * S / D.
  const Int128 lo = std::max<Int128>(0, j * srcLen / dstLen - 2);
  const Int128 hi = std::min<Int128>(srcLen - 1, (j + 1) * srcLen / dstLen + 2);
  if (hi - lo > 4096) return std::nullopt;
  std::vector<std::int64_t> ks;
  for (Int128 k = lo; k <= hi; ++k)
    if (CeilDivision((2 * k + 1) * dstLen, 2 * srcLen) - 1 == j) ks.push_back(std::int64_t(k));
  return ks;
}

}  // namespace

void ModelCopy(TBitmap& dst, const TRect& d, const TBitmap& before, const TRect& s) {
  const Int128 dw = Int128(d.Right) - d.Left, dh = Int128(d.Bottom) - d.Top;
  const Int128 sw = Int128(s.Right) - s.Left, sh = Int128(s.Bottom) - s.Top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  for (int y = 0; y < dst.Height(); ++y)
    for (int x = 0; x < dst.Width(); ++x) {
      const Int128 i = Int128(x) - d.Left, j = Int128(y) - d.Top;
      if (i < 0 || j < 0 || i >= dw || j >= dh) continue;
      const auto kys = SourcesOf(j, sh, dh), kxs = SourcesOf(i, sw, dw);
      // One source pixel outside makes the AND black: check the axes first.
      bool inside = kys && kxs;
      for (std::size_t n = 0; inside && n < kxs->size(); ++n)
        inside = s.Left + Int128((*kxs)[n]) >= 0 && s.Left + Int128((*kxs)[n]) < before.Width();
      for (std::size_t n = 0; inside && n < kys->size(); ++n)
        inside = s.Top + Int128((*kys)[n]) >= 0 && s.Top + Int128((*kys)[n]) < before.Height();
      TColor value = inside ? 0xFFFFFF : clBlack;
      if (inside)
        for (std::int64_t ky : *kys)
          for (std::int64_t kx : *kxs) value &= before.Pixel(int(s.Left + kx), int(s.Top + ky));
      dst.SetPixel(x, y, value);
    }
}
