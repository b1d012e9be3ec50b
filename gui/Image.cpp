/*
 * Ties an image control to its picture: a reported bitmap change invalidates that area and, with
 * AutoSize, first fits the control to the bitmap.
 */
#include "gui/Image.h"

TImage::TImage() {
  Picture.OnChange = [this](const TRect& area) { PictureChanged(area); };
}

TCanvas& TImage::Canvas() {
  // An existing graphic keeps its own size.
  if (!Picture.HasGraphic()) Picture.Bitmap().SetSize(Width, Height);
  return Picture.Bitmap().Canvas();
}

void TImage::PictureChanged(const TRect& area) {
  const TBitmap& bitmap = Picture.Bitmap();
  if (AutoSize && (bitmap.Width() != Width || bitmap.Height() != Height)) {
    Width = bitmap.Width();
    Height = bitmap.Height();
    if (OnResize) OnResize();
  }
  Invalidate(area);
}
