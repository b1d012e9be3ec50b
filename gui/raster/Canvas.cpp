#include "gui/raster/Canvas.h"

#include "gui/raster/Bitmap.h"

TCanvas::TCanvas(TBitmap& target) : Pixels(target), target_(target) {}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) canvas_.reset(new TCanvas(*this));
  return *canvas_;
}

void TBitmap::EndCanvas::operator()(TCanvas* canvas) const { delete canvas; }

void TCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

TCanvas::PixelRef& TCanvas::PixelRef::operator=(TColor color) {
  bitmap_.SetPixel(x_, y_, color);
  return *this;
}

TCanvas::PixelRef::operator TColor() const { return bitmap_.Pixel(x_, y_); }
