#include "gui/form/Picture.h"

#include "gui/raster/AreaScale.h"

TBitmap& TPicture::Bitmap() {
  if (!bitmap_) {
    bitmap_ = std::make_unique<TBitmap>();
    bitmap_->SetDetail(detail_);  // empty: allocates nothing
    bitmap_->OnChange = [this](const TRect& area) {
      if (OnChange) OnChange(area);
    };
  }
  return *bitmap_;
}

void TPicture::SetDetail(int detail) {
  if (bitmap_) ChangeDetail(*bitmap_, detail);  // throws for a detail out of range, changing nothing
  detail_ = detail;
}
