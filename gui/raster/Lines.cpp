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
  bool x_major;
  std::int64_t major_len, minor_len;  // absolute deltas
  int major_sign, minor_sign;

  Line(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) : x0(ax), y0(ay), dx(bx - ax), dy(by - ay) {
    x_major = std::llabs(dx) >= std::llabs(dy);
    major_len = x_major ? std::llabs(dx) : std::llabs(dy);
    minor_len = x_major ? std::llabs(dy) : std::llabs(dx);
    major_sign = (x_major ? dx : dy) < 0 ? -1 : 1;
    minor_sign = (x_major ? dy : dx) < 0 ? -1 : 1;
  }
  std::int64_t MajorStart() const { return x_major ? x0 : y0; }
  std::int64_t MinorStart() const { return x_major ? y0 : x0; }
  // Rounded minor offset (unsigned) of step i; a line of no length has one
  // point, step 0, with no offset.
  Int128 MinorOffset(Int128 i) const {
    return major_len == 0 ? 0 : FloorDiv(2 * i * minor_len + major_len, 2 * major_len);
  }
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
  Int128 q_lo, q_hi;  // bounds on the unsigned offset
  if (l.minor_sign > 0) {
    q_lo = lo - start;
    q_hi = hi - start;
  } else {
    q_lo = start - hi;
    q_hi = start - lo;
  }
  if (l.minor_len == 0) {
    if (q_lo <= 0 && 0 <= q_hi) return {0, l.major_len};
    return {1, 0};
  }
  const Int128 two_m = 2 * Int128(l.minor_len), M = l.major_len;
  // offset(i) >= Q  <=>  2 i m + M >= 2 Q M
  const Int128 first = CeilDiv(2 * q_lo * M - M, two_m);
  const Int128 last = CeilDiv(2 * (q_hi + 1) * M - M, two_m) - 1;
  return {first, last};
}

StepRange Intersect(StepRange a, StepRange b) { return {std::max(a.first, b.first), std::min(a.last, b.last)}; }

// Steps 0..last_step whose point lies within |margin| of the bitmap.
StepRange VisibleSteps(const Line& l, const TBitmap& b, Int128 last_step, int margin) {
  const Int128 major_size = l.x_major ? b.Width() : b.Height();
  const Int128 minor_size = l.x_major ? b.Height() : b.Width();
  StepRange r{0, last_step};
  r = Intersect(r, MajorSteps(l.MajorStart(), l.major_sign, -margin, major_size - 1 + margin));
  r = Intersect(r, MinorSteps(l, -margin, minor_size - 1 + margin));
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

// Plots |count| pixels from |p|: a major step between each two, and a minor
// one too whenever the error passes two_M. Steps come only between pixels,
// so |p| never leaves the bitmap.
template <class Plot>
void Walk(std::uint8_t* p, std::int64_t count, std::ptrdiff_t major_step, std::ptrdiff_t minor_step, std::int64_t error,
          std::int64_t two_m, std::int64_t two_M, Plot plot) {
  for (std::int64_t i = 0;;) {
    plot(p);
    if (++i == count) break;
    p += major_step;
    error += two_m;
    if (error >= two_M) {
      error -= two_M;
      p += minor_step;
    }
  }
}

// A one-pixel line, end point left out.
void ThinLine(TBitmap& b, const Line& l, TColor rgb, DirtyArea& dirty) {
  if (l.major_len == 0) return;
  if (l.minor_len == 0) {  // a horizontal or vertical run is one rectangle
    const std::int64_t first = l.major_sign > 0 ? l.MajorStart() : l.MajorStart() - l.major_len + 1;
    const std::int64_t end = first + l.major_len;
    const PixelArea a =
        l.x_major ? ClipArea(b.Rows(), first, l.y0, end, l.y0 + 1) : ClipArea(b.Rows(), l.x0, first, l.x0 + 1, end);
    FillArea(b.Rows(), a, rgb);
    dirty.Add(a);
    return;
  }
  const StepRange steps = VisibleSteps(l, b, Int128(l.major_len) - 1, 0);
  if (steps.Empty()) return;

  const std::int64_t first = static_cast<std::int64_t>(steps.first);
  const std::int64_t count = static_cast<std::int64_t>(steps.last - steps.first) + 1;
  const std::int64_t two_M = 2 * l.major_len, two_m = 2 * l.minor_len;
  const Int128 numerator = 2 * Int128(first) * l.minor_len + l.major_len;
  const std::int64_t minor = static_cast<std::int64_t>(numerator / two_M);
  std::int64_t error = static_cast<std::int64_t>(numerator % two_M);

  const std::int64_t major0 = l.MajorStart() + l.major_sign * first;
  const std::int64_t minor0 = l.MinorStart() + l.minor_sign * minor;
  const int x = static_cast<int>(l.x_major ? major0 : minor0);
  const int y = static_cast<int>(l.x_major ? minor0 : major0);
  // Steps between logical pixels, each a k x k block of device pixels.
  const int k = b.Detail();
  const std::ptrdiff_t pitch = static_cast<std::ptrdiff_t>(b.Pitch());
  const std::ptrdiff_t across = 3 * k, down = pitch * k;
  const std::ptrdiff_t major_step = (l.x_major ? across : down) * l.major_sign;
  const std::ptrdiff_t minor_step = (l.x_major ? down : across) * l.minor_sign;
  std::uint8_t* p = b.Scanline(y * k) + x * across;
  if (k == 1) {
    const std::uint8_t blue = BlueOf(rgb), green = GreenOf(rgb), red = RedOf(rgb);
    Walk(p, count, major_step, minor_step, error, two_m, two_M, [&](std::uint8_t* q) {
      q[0] = blue;
      q[1] = green;
      q[2] = red;
    });
  } else {
    Walk(p, count, major_step, minor_step, error, two_m, two_M, [&](std::uint8_t* q) {
      for (int row = 0; row < k; ++row) FillPixels(q + row * pitch, std::size_t(k), rgb);
    });
  }
  const std::int64_t major1 = major0 + l.major_sign * (count - 1);
  const std::int64_t minor1 = l.MinorStart() + l.minor_sign * static_cast<std::int64_t>(l.MinorOffset(steps.last));
  const std::int64_t xa = l.x_major ? major0 : minor0, xb = l.x_major ? major1 : minor1;
  const std::int64_t ya = l.x_major ? minor0 : major0, yb = l.x_major ? minor1 : major1;
  dirty.Add(ClipArea(b.Rows(), std::min(xa, xb), std::min(ya, yb), std::max(xa, xb) + 1, std::max(ya, yb) + 1));
}

// floor(sqrt(n)) for 0 <= n < 2^50: the floating root, then nudged to exact.
Int128 IntegerRoot(Int128 n) {
  Int128 r = static_cast<Int128>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

// The pen's footprint at (x, y): columns and rows x - w/2 .. x - w/2 + w - 1;
// pens of width 3 and more are round, keeping the pixels whose centres lie
// within w/2 of the footprint's centre.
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
  if (w <= 2 && l.minor_len == 0) {  // footprints along an axis join into one rectangle
    const std::int64_t x1 = l.x0 + l.dx, y1 = l.y0 + l.dy;
    const std::int64_t left = std::min(l.x0, x1) - w / 2, top = std::min(l.y0, y1) - w / 2;
    const PixelArea a = ClipArea(b.Rows(), left, top, std::max(l.x0, x1) - w / 2 + w, std::max(l.y0, y1) - w / 2 + w);
    FillArea(b.Rows(), a, rgb);
    dirty.Add(a);
    return;
  }
  const StepRange steps = VisibleSteps(l, b, l.major_len, w);
  for (Int128 i = steps.first; i <= steps.last; ++i) {
    const std::int64_t major = l.MajorStart() + l.major_sign * std::int64_t(i);
    const std::int64_t minor = l.MinorStart() + l.minor_sign * std::int64_t(l.MinorOffset(i));
    Stamp(b, l.x_major ? major : minor, l.x_major ? minor : major, w, rgb, dirty);
  }
}

}  // namespace

void TCanvas::LineTo(int x, int y) {
  const Line line(pen_x_, pen_y_, x, y);
  const TColor rgb = ColorToRGB(Pen.Color);
  const int width = std::clamp(Pen.Width, 1, kMaxPenWidth);
  DirtyArea dirty;
  if (width == 1)
    ThinLine(target_, line, rgb, dirty);
  else
    WideLine(target_, line, width, rgb, dirty);
  pen_x_ = x;
  pen_y_ = y;
  dirty.Notify(target_);
}
