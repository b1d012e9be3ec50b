#include "gui/form/Picture.h"

#include "gui/raster/AreaScale.h"

TBitmap& TPicture::Bitmap() {
  if (!bitmap_) {
    auto bitmap = std::make_shared<TBitmap>();
    bitmap->SetDetail(detail_);  // empty: allocates nothing
    bitmap_ = std::move(bitmap);
    ForwardBitmapChanges();
  }
  return *bitmap_;
}

void TPicture::AdoptBitmap(std::shared_ptr<TBitmap> bitmap) {
  bitmap_ = std::move(bitmap);
  ForwardBitmapChanges();
  bitmap_->ChangedAll();
}

void TPicture::ForwardBitmapChanges() noexcept {
  // A lambda of one pointer: held in place, no allocation.
  bitmap_->OnChange = [this](const TRect& area) {
    if (OnChange) OnChange(area);
  };
}

void TPicture::SetDetail(int detail) {
  if (bitmap_) ChangeDetail(*bitmap_, detail);  // throws for a detail out of range, changing nothing
  detail_ = detail;
}
