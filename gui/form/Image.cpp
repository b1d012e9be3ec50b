#include "gui/form/Image.h"

TImage::TImage() {
  Picture.OnChange = [this](const TRect& area) { PictureChanged(area); };
}

TCanvas& TImage::Canvas() {
  if (!Picture.HasGraphic()) Picture.Bitmap().SetSize(Width, Height);
  return Picture.Bitmap().Canvas();
}

void TImage::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on && Picture.HasGraphic()) FitPicture();
}

void TImage::FitPicture() {
  const TBitmap& bitmap = Picture.Bitmap();
  if (bitmap.Width() == Width && bitmap.Height() == Height) return;
  Width = bitmap.Width();
  Height = bitmap.Height();
  if (OnResize) OnResize();
}

void TImage::PictureChanged(const TRect& area) {
  if (autoSize_) FitPicture();
  Invalidate(area);
}
