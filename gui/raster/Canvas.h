#pragma once

#include <cstdint>

#include "gui/raster/Color.h"
#include "gui/raster/Rect.h"

class TBitmap;

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // in pixels; 0 and below draw as 1
};

// The drawing surface of one bitmap. Every call accepts any coordinates:
// whatever falls outside the bitmap is dropped, and nothing outside a
// bitmap's pixels is ever read or written.
class TCanvas {
 public:
  explicit TCanvas(TBitmap& target);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;

  void MoveTo(int x, int y);
  // Draws from the current position towards (x, y) and moves there. A pen of
  // width 1 leaves out the end point itself; a wider pen paints its whole
  // footprint on every point, both ends included.
  void LineTo(int x, int y);

  // Copies the block Source.Right - Source.Left wide and Source.Bottom -
  // Source.Top high at (Source.Left, Source.Top) of |source| to
  // (Dest.Left, Dest.Top) here, scaled to Dest.Right - Dest.Left by
  // Dest.Bottom - Dest.Top when the sizes differ. Source pixels outside the
  // source bitmap copy as black. Source and destination may overlap.
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);

  // Pixels[x][y] reads or writes one pixel.
  class PixelColumn;
  class PixelArray {
   public:
    explicit PixelArray(TBitmap& bitmap) : bitmap_(bitmap) {}
    PixelColumn operator[](int x) const { return PixelColumn(bitmap_, x); }

   private:
    TBitmap& bitmap_;
  };
  class PixelRef {
   public:
    PixelRef(TBitmap& bitmap, int x, int y) : bitmap_(bitmap), x_(x), y_(y) {}
    PixelRef& operator=(TColor color);
    operator TColor() const;

   private:
    TBitmap& bitmap_;
    int x_, y_;
  };
  class PixelColumn {
   public:
    PixelColumn(TBitmap& bitmap, int x) : bitmap_(bitmap), x_(x) {}
    PixelRef operator[](int y) const { return PixelRef(bitmap_, x_, y); }

   private:
    TBitmap& bitmap_;
    int x_;
  };
  PixelArray Pixels;

  TBitmap& Target() { return target_; }
  std::int32_t PenX() const { return penX_; }
  std::int32_t PenY() const { return penY_; }

 private:
  TBitmap& target_;
  std::int32_t penX_ = 0;
  std::int32_t penY_ = 0;
};
