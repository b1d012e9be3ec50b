#include "gui/raster/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "gui/raster/Exception.h"

namespace {

std::size_t PitchFor(int width) { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }

void CheckSide(int side, const char* what) {
  if (side < 0 || side > TBitmap::kMaxSide)
    throw Exception(std::string("bitmap ") + what + " " + std::to_string(side) + " is outside 0.." +
                    std::to_string(TBitmap::kMaxSide));
}

}  // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int width) { SetSize(width, height_); }

void TBitmap::SetHeight(int height) { SetSize(width_, height); }

void TBitmap::SetSize(int width, int height) { Resize(width, height, detail_); }

void TBitmap::SetDetail(int detail) {
  if (detail < 1 || detail > kMaxDetail)
    throw Exception("bitmap detail " + std::to_string(detail) + " is outside 1.." + std::to_string(kMaxDetail));
  Resize(width_, height_, detail);
}

void TBitmap::Resize(int width, int height, int detail) {
  CheckSide(width, "width");
  CheckSide(height, "height");
  CheckSide(width * detail, "device width");
  CheckSide(height * detail, "device height");
  if (width == width_ && height == height_ && detail == detail_) return;
  const std::size_t pitch = PitchFor(width * detail);
  // The new rows are made in full before anything is committed, so a failed
  // allocation leaves the bitmap as it was. Pixels at the same detail stay;
  // at another, all are black.
  std::vector<std::uint8_t> pixels(pitch * static_cast<std::size_t>(height * detail), 0);
  if (detail == detail_) {
    const std::size_t keepBytes = static_cast<std::size_t>(std::min(width, width_) * detail) * 3;
    const int keepRows = std::min(height, height_) * detail;
    for (int y = 0; y < keepRows && keepBytes > 0; ++y) std::memcpy(pixels.data() + y * pitch, Scanline(y), keepBytes);
  }
  width_ = width;
  height_ = height;
  detail_ = detail;
  pitch_ = pitch;
  pixels_ = std::move(pixels);
  ChangedAll();
}

void TBitmap::Assign(const TBitmap& other) {
  if (&other == this) return;
  if (pixels_.capacity() >= other.pixels_.size()) {
    pixels_.assign(other.pixels_.begin(), other.pixels_.end());  // fits: allocates nothing, cannot fail
  } else {
    // Copy aside first: if that throws, this bitmap is left as it was.
    std::vector<std::uint8_t> pixels = other.pixels_;
    pixels_.swap(pixels);
  }
  width_ = other.width_;
  height_ = other.height_;
  detail_ = other.detail_;
  pitch_ = other.pitch_;
  ChangedAll();
}

void TBitmap::Assign(TBitmap&& other) {
  if (&other == this) return;
  pixels_.swap(other.pixels_);
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(detail_, other.detail_);
  std::swap(pitch_, other.pitch_);
  ChangedAll();
}

TColor TBitmap::Pixel(int x, int y) const {
  if (!Contains(*this, x, y)) return clNone;
  const std::uint8_t* p = Scanline(y * detail_) + x * detail_ * 3;
  return RGB(p[2], p[1], p[0]);
}

void TBitmap::SetPixel(int x, int y, TColor color) {
  if (!Contains(*this, x, y)) return;
  FillArea(Rows(), {x, y, x + 1, y + 1}, ColorToRGB(color));
  Changed({x, y, x + 1, y + 1});
}

bool TBitmap::operator==(const TBitmap& other) const {
  return width_ == other.width_ && height_ == other.height_ && detail_ == other.detail_ && pixels_ == other.pixels_;
}

void TBitmap::Changed(const TRect& area) {
  if (OnChange && !IsEmptyArea(area)) OnChange(area);
}
