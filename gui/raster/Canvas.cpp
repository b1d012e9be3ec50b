#include "gui/raster/Canvas.h"

#include "gui/raster/Bitmap.h"

TCanvas::TCanvas(TBitmap& target) : Pixels(target), target_(target) {}

void TCanvas::MoveTo(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
}

TCanvas::PixelRef& TCanvas::PixelRef::operator=(TColor color) {
  bitmap_.SetPixel(x_, y_, color);
  return *this;
}

TCanvas::PixelRef::operator TColor() const { return bitmap_.Pixel(x_, y_); }
