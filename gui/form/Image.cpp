#include "gui/form/Image.h"

#include <algorithm>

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
  Resized();
}

void TImage::PictureChanged(const TRect& area) {
  if (autoSize_) FitPicture();
  const TBitmap& bitmap = Picture.Bitmap();
  if (bitmap.Width() < shownWidth_ || bitmap.Height() < shownHeight_) {
    // What the larger bitmap covered goes back to the face; the control
    // never covers more than its own size.
    Invalidate({0, 0, std::min(shownWidth_, Width), std::min(shownHeight_, Height)});
  }
  shownWidth_ = bitmap.Width();
  shownHeight_ = bitmap.Height();
  Invalidate(area);
}
