#include "tests/support/CopyModel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "gui/raster/WideMath.h"

namespace {

// The copy rule, pixel by pixel, straight from its definition: slow and
// obvious. Each destination pixel inside the bitmap takes the AND of the
// source pixels that land on it; a source pixel outside the source bitmap
// reads as black. |before| is the source as it was before the copy.
Wide CeilDivision(Wide a, Wide b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

// The block-relative source indices that land on destination index j, or
// nothing when they are so many that they must reach past any test bitmap.
std::optional<std::vector<std::int64_t>> SourcesOf(Wide j, Wide src_len, Wide dst_len) {
  if (dst_len >= src_len)
    return std::vector<std::int64_t>{std::int64_t(CeilDivision((2 * j + 1) * src_len, 2 * dst_len) - 1)};
  // Shrinking, source index k lands on ceil((2k+1)D / 2S) - 1; those that
  // land on j lie near j * S / D.
  const Wide lo = std::max<Wide>(0, j * src_len / dst_len - 2);
  const Wide hi = std::min<Wide>(src_len - 1, (j + 1) * src_len / dst_len + 2);
  if (hi - lo > 4096) return std::nullopt;
  std::vector<std::int64_t> ks;
  for (Wide k = lo; k <= hi; ++k)
    if (CeilDivision((2 * k + 1) * dst_len, 2 * src_len) - 1 == j) ks.push_back(std::int64_t(k));
  return ks;
}

}  // namespace

void ModelCopy(TBitmap& dst, const TRect& d, const TBitmap& before, const TRect& s) {
  const Wide dw = Wide(d.Right) - d.Left, dh = Wide(d.Bottom) - d.Top;
  const Wide sw = Wide(s.Right) - s.Left, sh = Wide(s.Bottom) - s.Top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  for (int y = 0; y < dst.Height(); ++y)
    for (int x = 0; x < dst.Width(); ++x) {
      const Wide i = Wide(x) - d.Left, j = Wide(y) - d.Top;
      if (i < 0 || j < 0 || i >= dw || j >= dh) continue;
      const auto kys = SourcesOf(j, sh, dh), kxs = SourcesOf(i, sw, dw);
      // One source pixel outside makes the AND black: check the axes first.
      bool inside = kys && kxs;
      for (std::size_t n = 0; inside && n < kxs->size(); ++n)
        inside = s.Left + Wide((*kxs)[n]) >= 0 && s.Left + Wide((*kxs)[n]) < before.Width();
      for (std::size_t n = 0; inside && n < kys->size(); ++n)
        inside = s.Top + Wide((*kys)[n]) >= 0 && s.Top + Wide((*kys)[n]) < before.Height();
      TColor value = inside ? 0xFFFFFF : clBlack;
      if (inside)
        for (std::int64_t ky : *kys)
          for (std::int64_t kx : *kxs) value &= before.Pixel(int(s.Left + kx), int(s.Top + ky));
      dst.SetPixel(x, y, value);
    }
}
