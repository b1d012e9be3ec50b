// Block copies for TCanvas::CopyRect.
//
// Both rectangles are taken to device pixels, each at its own bitmap's
// detail, and everything below works on device pixels. The destination area
// is clipped to the destination bitmap once. An
// unscaled copy then splits every row into at most three spans: source
// columns left of the source bitmap (black), inside it (one memmove) and
// right of it (black). A scaled copy maps each destination column and row to
// the run of source pixels that land on it.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gui/raster/Bitmap.h"
#include "gui/raster/Canvas.h"
#include "gui/raster/Int128.h"
#include "gui/raster/PixelRows.h"

namespace {

// A rectangle of device pixels, whose sides a logical one times the detail
// may take past 32 bits.
struct TRect64 {
  std::int64_t Left, Top, Right, Bottom;
};

void CopyUnscaled(TBitmap& dst, const TBitmap& src, const TRect64& d, const TRect64& s, const PixelArea& area) {
  // Source coordinate = destination coordinate + offset.
  const std::int64_t offX = std::int64_t(s.Left) - d.Left, offY = std::int64_t(s.Top) - d.Top;
  // Destination columns whose source column lies inside the source bitmap;
  // the rest of each row copies as black.
  const int inLeft = static_cast<int>(std::clamp<std::int64_t>(-offX, area.left, area.right));
  const int inRight = static_cast<int>(std::clamp<std::int64_t>(src.DeviceWidth() - offX, inLeft, area.right));
  const std::size_t insideBytes = static_cast<std::size_t>(inRight - inLeft) * 3;
  const std::size_t leftBlack = static_cast<std::size_t>(inLeft - area.left) * 3;
  const std::size_t rightBlack = static_cast<std::size_t>(area.right - inRight) * 3;
  const std::size_t rowBytes = static_cast<std::size_t>(area.right - area.left) * 3;
  // Destination rows whose source row lies inside the source bitmap.
  const int rowsFrom = static_cast<int>(std::clamp<std::int64_t>(-offY, area.top, area.bottom));
  const int rowsTo = static_cast<int>(std::clamp<std::int64_t>(src.DeviceHeight() - offY, rowsFrom, area.bottom));

  // Walk rows away from the direction of travel, so an overlapping copy
  // within one bitmap reads every source row before overwriting it. Rows
  // copied as black lie outside the source, so their order does not matter.
  // Each row's pointers come from its own scanline, so none ever leaves its
  // bitmap; the source pointer exists only when some columns are inside.
  const bool bottomUp = &dst == &src && offY < 0;
  for (int i = 0; i < rowsTo - rowsFrom; ++i) {
    const int y = bottomUp ? rowsTo - 1 - i : rowsFrom + i;
    std::uint8_t* out = dst.Scanline(y) + area.left * 3;
    // memmove first: the black spans never cover columns it still has to read.
    if (insideBytes) std::memmove(out + leftBlack, src.Scanline(int(y + offY)) + (inLeft + offX) * 3, insideBytes);
    if (leftBlack) std::memset(out, 0, leftBlack);
    if (rightBlack) std::memset(out + leftBlack + insideBytes, 0, rightBlack);
  }
  for (int y = area.top; y < rowsFrom; ++y) std::memset(dst.Scanline(y) + area.left * 3, 0, rowBytes);
  for (int y = rowsTo; y < area.bottom; ++y) std::memset(dst.Scanline(y) + area.left * 3, 0, rowBytes);
}

// For one axis: the inclusive run of source indices (block-relative) that
// land on destination index j of a block scaled from |srcLen| to |dstLen|.
// Enlarging, j takes source pixel ceil((2j+1)S / 2D) - 1; shrinking, source
// pixel k lands on ceil((2k+1)D / 2S) - 1.
struct Run {
  Int128 first, last;
};
Run SourceRun(Int128 j, Int128 srcLen, Int128 dstLen) {
  if (dstLen >= srcLen) {
    const Int128 k = CeilDiv((2 * j + 1) * srcLen, 2 * dstLen) - 1;
    return {k, k};
  }
  return {FloorDiv(2 * j * srcLen - dstLen, 2 * dstLen) + 1, FloorDiv(2 * (j + 1) * srcLen - dstLen, 2 * dstLen)};
}

// Per visible destination index: the absolute source run, or black when the
// run reaches outside the source bitmap (black ANDed in gives black).
struct AxisMap {
  std::vector<int> first, last;  // last < 0 marks black
};
AxisMap MapAxis(int dstFrom, int dstTo, std::int64_t dstOrigin, std::int64_t srcOrigin, Int128 dstLen, Int128 srcLen,
                int srcSize) {
  AxisMap map;
  for (int d = dstFrom; d < dstTo; ++d) {
    const Run r = SourceRun(d - dstOrigin, srcLen, dstLen);
    const Int128 a = srcOrigin + r.first, b = srcOrigin + r.last;
    const bool inside = a >= 0 && b < srcSize;
    map.first.push_back(inside ? int(a) : 0);
    map.last.push_back(inside ? int(b) : -1);
  }
  return map;
}

void CopyScaled(TBitmap& dst, const TBitmap& src, const TRect64& d, const TRect64& s, const PixelArea& area) {
  if (src.DeviceWidth() == 0 || src.DeviceHeight() == 0) {  // every source pixel lies outside: all black
    FillDeviceArea(dst.Rows(), area, clBlack);
    return;
  }
  const AxisMap xs = MapAxis(area.left, area.right, d.Left, s.Left, Int128(d.Right) - d.Left, Int128(s.Right) - s.Left,
                             src.DeviceWidth());
  const AxisMap ys = MapAxis(area.top, area.bottom, d.Top, s.Top, Int128(d.Bottom) - d.Top, Int128(s.Bottom) - s.Top,
                             src.DeviceHeight());
  std::vector<std::uint8_t> columnAnd(static_cast<std::size_t>(src.DeviceWidth()) * 3);
  for (int row = 0; row < area.bottom - area.top; ++row) {
    std::uint8_t* out = dst.Scanline(area.top + row) + area.left * 3;
    if (ys.last[row] < 0) {
      std::memset(out, 0, static_cast<std::size_t>(area.right - area.left) * 3);
      continue;
    }
    // AND the source rows that land on this row, then the columns.
    std::memcpy(columnAnd.data(), src.Scanline(ys.first[row]), columnAnd.size());
    for (int sy = ys.first[row] + 1; sy <= ys.last[row]; ++sy) {
      const std::uint8_t* in = src.Scanline(sy);
      for (std::size_t i = 0; i < columnAnd.size(); ++i) columnAnd[i] &= in[i];
    }
    for (int col = 0; col < area.right - area.left; ++col, out += 3) {
      std::uint8_t px[3] = {0, 0, 0};
      if (xs.last[col] >= 0) {
        std::memcpy(px, &columnAnd[xs.first[col] * 3], 3);
        for (int sx = xs.first[col] + 1; sx <= xs.last[col]; ++sx)
          for (int c = 0; c < 3; ++c) px[c] &= columnAnd[sx * 3 + c];
      }
      std::memcpy(out, px, 3);
    }
  }
}

// A logical rectangle in device pixels; its sides stay within 64 bits.
TRect64 OnDevice(const TRect& r, int k) {
  return {std::int64_t(r.Left) * k, std::int64_t(r.Top) * k, std::int64_t(r.Right) * k, std::int64_t(r.Bottom) * k};
}

}  // namespace

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
  TBitmap& src = source.Target();
  const TRect64 d = OnDevice(dest, target_.Detail()), s = OnDevice(sourceRect, src.Detail());
  const std::int64_t dw = d.Right - d.Left, dh = d.Bottom - d.Top;
  const std::int64_t sw = s.Right - s.Left, sh = s.Bottom - s.Top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const PixelArea area = ClipDeviceArea(target_.Rows(), d.Left, d.Top, d.Right, d.Bottom);
  if (area.Empty()) return;
  if (dw == sw && dh == sh) {
    CopyUnscaled(target_, src, d, s, area);
  } else if (&src == &target_) {
    // A scaled copy reads source pixels in no simple order: copy them first.
    TBitmap snapshot;
    snapshot.Assign(src);
    CopyScaled(target_, snapshot, d, s, area);
  } else {
    CopyScaled(target_, src, d, s, area);
  }
  const int k = target_.Detail();
  target_.Changed({area.left / k, area.top / k, (area.right + k - 1) / k, (area.bottom + k - 1) / k});
}
