// Line drawing for TCanvas::LineTo.
//
// A line steps one pixel at a time along its major axis; the minor coordinate
// of step i is i * dMinor / dMajor rounded half up (a Bresenham line). The
// steps that can touch the bitmap form one interval, found in closed form
// before any pixel is drawn, so the loops below never test bounds.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "gui/raster/Bitmap.h"
#include "gui/raster/Canvas.h"
#include "gui/raster/Int128.h"
#include "gui/raster/PixelRows.h"

namespace {

// Wider pens draw as this wide; no bitmap needs more and it bounds the work.
constexpr int kMaxPenWidth = 1024;

struct Line {
  std::int64_t x0, y0, dx, dy;  // start and signed deltas
  bool xMajor;
  std::int64_t majorLen, minorLen;  // absolute deltas
  int majorSign, minorSign;

  Line(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) : x0(ax), y0(ay), dx(bx - ax), dy(by - ay) {
    xMajor = std::llabs(dx) >= std::llabs(dy);
    majorLen = xMajor ? std::llabs(dx) : std::llabs(dy);
    minorLen = xMajor ? std::llabs(dy) : std::llabs(dx);
    majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
  }
  std::int64_t MajorStart() const { return xMajor ? x0 : y0; }
  std::int64_t MinorStart() const { return xMajor ? y0 : x0; }
  // Rounded minor offset (unsigned) of step i; a line of no length has one
  // point, step 0, with no offset.
  Int128 MinorOffset(Int128 i) const { return majorLen == 0 ? 0 : FloorDiv(2 * i * minorLen + majorLen, 2 * majorLen); }
};

struct StepRange {
  Int128 first, last;  // inclusive
  bool Empty() const { return first > last; }
};

// Steps whose coordinate start + sign * offset(i) lies in [lo, hi].
StepRange MajorSteps(std::int64_t start, int sign, Int128 lo, Int128 hi) {
  if (sign > 0) return {lo - start, hi - start};
  return {start - hi, start - lo};
}

// Steps whose rounded minor coordinate lies in [lo, hi]; the minor
// coordinate never runs backwards, so they form one interval.
StepRange MinorSteps(const Line& l, Int128 lo, Int128 hi) {
  const Int128 start = l.MinorStart();
  Int128 qLo, qHi;  // bounds on the unsigned offset
  if (l.minorSign > 0) {
    qLo = lo - start;
    qHi = hi - start;
  } else {
    qLo = start - hi;
    qHi = start - lo;
  }
  if (l.minorLen == 0) {
    if (qLo <= 0 && 0 <= qHi) return {0, l.majorLen};
    return {1, 0};
  }
  const Int128 twiceMinor = 2 * Int128(l.minorLen), M = l.majorLen;
  // offset(i) >= Q  <=>  2 i m + M >= 2 Q M
  const Int128 first = CeilDiv(2 * qLo * M - M, twiceMinor);
  const Int128 last = CeilDiv(2 * (qHi + 1) * M - M, twiceMinor) - 1;
  return {first, last};
}

StepRange Intersect(StepRange a, StepRange b) { return {std::max(a.first, b.first), std::min(a.last, b.last)}; }

// Steps 0..lastStep whose point lies within |margin| of the bitmap.
StepRange VisibleSteps(const Line& l, const TBitmap& b, Int128 lastStep, int margin) {
  const Int128 majorSize = l.xMajor ? b.Width() : b.Height();
  const Int128 minorSize = l.xMajor ? b.Height() : b.Width();
  StepRange r{0, lastStep};
  r = Intersect(r, MajorSteps(l.MajorStart(), l.majorSign, -margin, majorSize - 1 + margin));
  r = Intersect(r, MinorSteps(l, -margin, minorSize - 1 + margin));
  return r;
}

class DirtyArea {
 public:
  void Add(const PixelArea& a) {
    if (a.Empty()) return;
    if (empty_) {
      area_ = a;
      empty_ = false;
      return;
    }
    area_.left = std::min(area_.left, a.left);
    area_.top = std::min(area_.top, a.top);
    area_.right = std::max(area_.right, a.right);
    area_.bottom = std::max(area_.bottom, a.bottom);
  }
  void Notify(TBitmap& b) const {
    if (!empty_) b.Changed({area_.left, area_.top, area_.right, area_.bottom});
  }

 private:
  PixelArea area_{0, 0, 0, 0};
  bool empty_ = true;
};

// Plots |count| pixels from |p|, with a major step between each two and a
// minor one too whenever the error passes twiceMajor. Steps come only
// between pixels, so |p| never leaves the bitmap.
template <class Plot>
void Walk(std::uint8_t* p, std::int64_t count, std::ptrdiff_t majorStep, std::ptrdiff_t minorStep, std::int64_t error,
          std::int64_t twiceMinor, std::int64_t twiceMajor, Plot plot) {
  for (std::int64_t i = 0;;) {
    plot(p);
    if (++i == count) break;
    p += majorStep;
    error += twiceMinor;
    if (error >= twiceMajor) {
      error -= twiceMajor;
      p += minorStep;
    }
  }
}

// A one-pixel line, end point left out.
void ThinLine(TBitmap& b, const Line& l, TColor rgb, DirtyArea& dirty) {
  if (l.majorLen == 0) return;
  if (l.minorLen == 0) {  // a horizontal or vertical run is one rectangle
    const std::int64_t first = l.majorSign > 0 ? l.MajorStart() : l.MajorStart() - l.majorLen + 1;
    const std::int64_t end = first + l.majorLen;
    const PixelArea a =
        l.xMajor ? ClipArea(b.Rows(), first, l.y0, end, l.y0 + 1) : ClipArea(b.Rows(), l.x0, first, l.x0 + 1, end);
    FillArea(b.Rows(), a, rgb);
    dirty.Add(a);
    return;
  }
  const StepRange steps = VisibleSteps(l, b, Int128(l.majorLen) - 1, 0);
  if (steps.Empty()) return;

  const std::int64_t first = static_cast<std::int64_t>(steps.first);
  const std::int64_t count = static_cast<std::int64_t>(steps.last - steps.first) + 1;
  const std::int64_t twiceMajor = 2 * l.majorLen, twiceMinor = 2 * l.minorLen;
  const Int128 numerator = 2 * Int128(first) * l.minorLen + l.majorLen;
  const std::int64_t minor = static_cast<std::int64_t>(numerator / twiceMajor);
  std::int64_t error = static_cast<std::int64_t>(numerator % twiceMajor);

  const std::int64_t major0 = l.MajorStart() + l.majorSign * first;
  const std::int64_t minor0 = l.MinorStart() + l.minorSign * minor;
  const int x = static_cast<int>(l.xMajor ? major0 : minor0);
  const int y = static_cast<int>(l.xMajor ? minor0 : major0);
  // Steps between logical pixels, each a k x k block of device pixels.
  const int k = b.Detail();
  const std::ptrdiff_t pitch = static_cast<std::ptrdiff_t>(b.Pitch());
  const std::ptrdiff_t across = 3 * k, down = pitch * k;
  const std::ptrdiff_t majorStep = (l.xMajor ? across : down) * l.majorSign;
  const std::ptrdiff_t minorStep = (l.xMajor ? down : across) * l.minorSign;
  std::uint8_t* p = b.Scanline(y * k) + x * across;
  if (k == 1) {
    const std::uint8_t blue = BlueOf(rgb), green = GreenOf(rgb), red = RedOf(rgb);
    Walk(p, count, majorStep, minorStep, error, twiceMinor, twiceMajor, [&](std::uint8_t* q) {
      q[0] = blue;
      q[1] = green;
      q[2] = red;
    });
  } else {
    Walk(p, count, majorStep, minorStep, error, twiceMinor, twiceMajor, [&](std::uint8_t* q) {
      for (int row = 0; row < k; ++row) FillPixels(q + row * pitch, std::size_t(k), rgb);
    });
  }
  const std::int64_t major1 = major0 + l.majorSign * (count - 1);
  const std::int64_t minor1 = l.MinorStart() + l.minorSign * static_cast<std::int64_t>(l.MinorOffset(steps.last));
  const std::int64_t xa = l.xMajor ? major0 : minor0, xb = l.xMajor ? major1 : minor1;
  const std::int64_t ya = l.xMajor ? minor0 : major0, yb = l.xMajor ? minor1 : major1;
  dirty.Add(ClipArea(b.Rows(), std::min(xa, xb), std::min(ya, yb), std::max(xa, xb) + 1, std::max(ya, yb) + 1));
}

// floor(sqrt(n)) for 0 <= n < 2^50: the floating root, then nudged to exact.
Int128 IntegerRoot(Int128 n) {
  Int128 r = static_cast<Int128>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

// Stamps the pen's footprint at (x, y). It covers columns x - w/2 to
// x - w/2 + w - 1, and rows likewise around y. A pen of width 3 or more is
// round: it keeps only the pixels whose centres lie within w/2 of the
// footprint's centre.
void Stamp(TBitmap& b, std::int64_t x, std::int64_t y, int w, TColor rgb, DirtyArea& dirty) {
  const std::int64_t left = x - w / 2, top = y - w / 2;
  if (w <= 2) {
    const PixelArea a = ClipArea(b.Rows(), left, top, left + w, top + w);
    FillArea(b.Rows(), a, rgb);
    dirty.Add(a);
    return;
  }
  // Doubled coordinates keep the centre on the integer grid.
  const Int128 cx2 = 2 * Int128(left) + w, cy2 = 2 * Int128(top) + w, r2 = Int128(w) * w;
  const PixelArea box = ClipArea(b.Rows(), left, top, left + w, top + w);
  for (int py = box.top; py < box.bottom; ++py) {
    const Int128 ddy = 2 * Int128(py) + 1 - cy2;
    const Int128 room = r2 - ddy * ddy;
    if (room < 0) continue;
    // Widest half-distance h with h*h <= room, so |2px+1-cx2| <= h. The
    // floating root is off by at most one either way for room below 2^22.
    const Int128 h = IntegerRoot(room);
    const Int128 from = CeilDiv(cx2 - h - 1, 2), to = FloorDiv(cx2 + h - 1, 2);
    const PixelArea a = ClipArea(b.Rows(), std::int64_t(from), py, std::int64_t(to) + 1, py + 1);
    FillArea(b.Rows(), a, rgb);
    dirty.Add(a);
  }
}

// A wide line: the footprint stamped on every point, both ends included.
void WideLine(TBitmap& b, const Line& l, int w, TColor rgb, DirtyArea& dirty) {
  if (w <= 2 && l.minorLen == 0) {  // footprints along an axis join into one rectangle
    const std::int64_t x1 = l.x0 + l.dx, y1 = l.y0 + l.dy;
    const std::int64_t left = std::min(l.x0, x1) - w / 2, top = std::min(l.y0, y1) - w / 2;
    const PixelArea a = ClipArea(b.Rows(), left, top, std::max(l.x0, x1) - w / 2 + w, std::max(l.y0, y1) - w / 2 + w);
    FillArea(b.Rows(), a, rgb);
    dirty.Add(a);
    return;
  }
  const StepRange steps = VisibleSteps(l, b, l.majorLen, w);
  for (Int128 i = steps.first; i <= steps.last; ++i) {
    const std::int64_t major = l.MajorStart() + l.majorSign * std::int64_t(i);
    const std::int64_t minor = l.MinorStart() + l.minorSign * std::int64_t(l.MinorOffset(i));
    Stamp(b, l.xMajor ? major : minor, l.xMajor ? minor : major, w, rgb, dirty);
  }
}

}  // namespace

void TCanvas::LineTo(int x, int y) {
  const Line line(penX_, penY_, x, y);
  const TColor rgb = ColorToRGB(Pen.Color);
  const int width = std::clamp(Pen.Width, 1, kMaxPenWidth);
  DirtyArea dirty;
  if (width == 1)
    ThinLine(target_, line, rgb, dirty);
  else
    WideLine(target_, line, width, rgb, dirty);
  penX_ = x;
  penY_ = y;
  dirty.Notify(target_);
}
