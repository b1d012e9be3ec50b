/*
 * Creates a picture's bitmap on first use and passes its changes on to the picture's OnChange.
 */
#include "gui/Picture.h"

#include "gui/ScreenDetail.h"

TBitmap& TPicture::Bitmap() {
  if (!bitmap_) {
    bitmap_ = std::make_unique<TBitmap>();
    bitmap_->SetDetail(ScreenDetail());  // empty: allocates nothing
    bitmap_->OnChange = [this](const TRect& area) {
      if (OnChange) OnChange(area);
    };
  }
  return *bitmap_;
}
