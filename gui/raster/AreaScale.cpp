#include "gui/raster/AreaScale.h"

#include <algorithm>
#include <vector>

#include "gui/raster/PixelRows.h"

namespace {

// The source pixels under one result pixel along an axis, with how much of
// each it covers. Weights are in units of 1 / |to| of a source pixel, so
// the weights of a result pixel add up to |from|.
struct Span {
  int first = 0;
  std::vector<std::int64_t> weights;
};

Span Under(int at, int from, int to) {
  const std::int64_t begin = std::int64_t{at} * from, end = begin + from;
  Span span;
  span.first = static_cast<int>(begin / to);
  for (std::int64_t i = span.first; i * to < end; ++i)
    span.weights.push_back(std::min((i + 1) * to, end) - std::max(i * to, begin));
  return span;
}

}  // namespace

void ScaleArea(const TBitmap& from, int width, int height, const TRect& area, std::uint8_t* to, std::size_t pitch) {
  const int fromWidth = from.DeviceWidth(), fromHeight = from.DeviceHeight();
  const PixelArea clip = ClipTo(width, height, area.Left, area.Top, area.Right, area.Bottom);
  if (clip.Empty() || fromWidth == 0 || fromHeight == 0) return;
  std::vector<Span> columns;
  for (int x = clip.left; x < clip.right; ++x) columns.push_back(Under(x, fromWidth, width));
  const std::int64_t total = std::int64_t{fromWidth} * fromHeight;
  for (int y = clip.top; y < clip.bottom; ++y) {
    const Span rows = Under(y, fromHeight, height);
    std::uint8_t* out = to + static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(clip.left) * 3;
    for (const Span& columnSpan : columns) {
      std::int64_t sum[3] = {0, 0, 0};
      for (std::size_t j = 0; j < rows.weights.size(); ++j) {
        const std::uint8_t* in = from.Scanline(rows.first + static_cast<int>(j)) + columnSpan.first * 3;
        std::int64_t line[3] = {0, 0, 0};
        for (std::size_t i = 0; i < columnSpan.weights.size(); ++i, in += 3)
          for (int c = 0; c < 3; ++c) line[c] += columnSpan.weights[i] * in[c];
        for (int c = 0; c < 3; ++c) sum[c] += line[c] * rows.weights[j];
      }
      for (int c = 0; c < 3; ++c) *out++ = static_cast<std::uint8_t>((sum[c] + total / 2) / total);
    }
  }
}

void ChangeDetail(TBitmap& bitmap, int detail) {
  if (detail == bitmap.Detail()) return;
  TBitmap changed;
  changed.SetDetail(detail);
  changed.SetSize(bitmap.Width(), bitmap.Height());
  ScaleArea(bitmap, changed.DeviceWidth(), changed.DeviceHeight(),
            TRect{0, 0, changed.DeviceWidth(), changed.DeviceHeight()}, changed.Scanline(0), changed.Pitch());
  bitmap.Assign(std::move(changed));  // keeps its change handler and tells it
}
