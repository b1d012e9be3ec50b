#pragma once

#include <functional>
#include <memory>

#include "gui/raster/Bitmap.h"

// What a picture control holds: no graphic until one is loaded or asked for.
class TPicture {
 public:
  TPicture() = default;
  // Its bitmap tells this picture of changes: a copy would share it.
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  bool HasGraphic() const { return bitmap_ != nullptr; }

  // The picture's bitmap; a picture with none gets an empty one, at the
  // detail the picture is set to.
  TBitmap& Bitmap();

  // The detail of the screen the picture is shown on: its bitmap is brought
  // to it, keeping what it shows, and a new one is made at it.
  int Detail() const { return detail_; }
  void SetDetail(int detail);

  // Makes |bitmap| (not null) the picture's own, whole, and tells of the
  // change. Allocates nothing itself: it cannot fail while the handlers it
  // tells (none while a form is being built) do not.
  void AdoptBitmap(std::shared_ptr<TBitmap> bitmap);

  // Told the changed area of the bitmap (half-open, bitmap pixels).
  std::function<void(const TRect&)> OnChange;

 private:
  // Passes on each change the bitmap tells of to OnChange.
  void ForwardBitmapChanges() noexcept;

  std::shared_ptr<TBitmap> bitmap_;
  int detail_ = 1;
};
