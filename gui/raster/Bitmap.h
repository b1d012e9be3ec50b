#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "gui/raster/Color.h"
#include "gui/raster/PixelRows.h"
#include "gui/raster/Rect.h"

class TCanvas;

// A 24-bit bitmap: rows of blue, green, red bytes, each row padded to four
// bytes, top row first. New pixels, and those a larger size adds, are black.
//
// Its size is logical. It holds its pixels at a whole detail factor k, with
// k x k device pixels to a logical one, so a high-DPI screen shows a
// picture's own detail. Every drawing call takes logical coordinates and is
// carried out on the k-times grid. A drawn logical pixel is a k x k block,
// and a block copy moves the device pixels of its logical block. At k = 1,
// logical and device pixels are the same.
class TBitmap {
 public:
  // Device sides beyond this are refused, so a size can never overflow the
  // pitch.
  static constexpr int kMaxSide = 8192;
  static constexpr int kMaxDetail = 4;

  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWidth(int width);
  void SetHeight(int height);
  void SetSize(int width, int height);

  // The detail factor k, 1 to kMaxDetail. Setting another one keeps the
  // logical size and makes every pixel black.
  int Detail() const { return detail_; }
  void SetDetail(int detail);
  int DeviceWidth() const { return width_ * detail_; }
  int DeviceHeight() const { return height_ * detail_; }

  // Makes this bitmap an exact, independent copy of |other|.
  void Assign(const TBitmap& other);
  // Takes |other|'s pixels and size without copying; |other| gets this
  // bitmap's old ones.
  void Assign(TBitmap&& other);

  // The drawing surface of this bitmap; it keeps its pen across calls. It
  // is made and ended in Canvas.cpp, where the canvas is defined, so that
  // the bitmap's own file, which the canvas draws on, includes nothing of
  // it.
  TCanvas& Canvas();

  // Device rows and their pitch.
  std::uint8_t* Scanline(int y) { return pixels_.data() + static_cast<std::size_t>(y) * pitch_; }
  const std::uint8_t* Scanline(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * pitch_; }
  std::size_t Pitch() const { return pitch_; }
  const std::uint8_t* Bits() const { return pixels_.data(); }
  // A view of the device rows, for the drawing calls; valid until the size
  // or detail changes.
  PixelRows Rows() { return {pixels_.data(), pitch_, DeviceWidth(), DeviceHeight(), detail_}; }

  // Checked single-pixel access at logical coordinates. A read gives the
  // block's top-left device pixel, and a write fills the block. Outside the
  // bitmap, a read gives clNone and a write does nothing.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  bool operator==(const TBitmap& other) const;

  // Called with the logical area that changed (half-open) after every
  // change.
  std::function<void(const TRect&)> OnChange;
  void Changed(const TRect& area);
  void ChangedAll() { Changed({0, 0, width_, height_}); }

 private:
  void Resize(int width, int height, int detail);

  int width_ = 0;
  int height_ = 0;
  int detail_ = 1;
  std::size_t pitch_ = 0;
  std::vector<std::uint8_t> pixels_;
  struct EndCanvas {
    void operator()(TCanvas* canvas) const;
  };
  std::unique_ptr<TCanvas, EndCanvas> canvas_;
};

inline bool Contains(const TBitmap& b, std::int64_t x, std::int64_t y) {
  return x >= 0 && y >= 0 && x < b.Width() && y < b.Height();
}
