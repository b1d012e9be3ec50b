#pragma once

#include <functional>
#include <memory>

#include "gui/Bitmap.h"

// What a picture control holds: no graphic until one is loaded or asked for.
class TPicture {
 public:
  bool HasGraphic() const { return bitmap_ != nullptr; }

  // The picture's bitmap; a picture with none gets an empty one, at the
  // screen's detail.
  TBitmap& Bitmap();

  // Told the changed area of the bitmap (half-open, bitmap pixels).
  std::function<void(const TRect&)> OnChange;

 private:
  std::unique_ptr<TBitmap> bitmap_;
};
