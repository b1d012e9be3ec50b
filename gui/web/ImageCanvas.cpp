#include "gui/web/ImageCanvas.h"

#include <algorithm>

#include "gui/services/Input.h"
#include "gui/services/ScreenDetail.h"
#include "gui/web/Browser.h"
#include "gui/web/Keys.h"

namespace {

// Division of a non-negative |a| by |b| > 0, rounding down.
int Down(std::int64_t a, std::int64_t b) { return static_cast<int>(a / b); }

}  // namespace

ImageCanvas::ImageCanvas(int id, TImage& image, EventDelivery deliver)
    : id_(id), image_(image), deliver_(std::move(deliver)) {
  image.Attach(this);
}

void ImageCanvas::Resized() { pintu_web_resize_control(id_, image_.Width, image_.Height); }

void ImageCanvas::TakeFocus() {
  // Only a control with a key handler takes the keyboard.
  if (image_.OnKeyDown) pintu_web_focus(id_);
}

void ImageCanvas::Redraw(const TRect& area) {
  scaled_.Changed(area);
  pending_ = Joined(pending_, area);
}

void ImageCanvas::UseDeviceSize(int width, int height, double ratio) {
  deviceWidth_ = width;
  deviceHeight_ = height;
  ratio_ = ratio > 0 ? ratio : 1;
  Redraw({0, 0, image_.Width, image_.Height});
}

void ImageCanvas::Paint() {
  const TRect logical = pending_;
  pending_ = {};
  if (IsEmptyArea(logical) || deviceWidth_ <= 0 || deviceHeight_ <= 0 || image_.Width <= 0 || image_.Height <= 0)
    return;
  const TBitmap* bitmap = image_.Picture.HasGraphic() ? &image_.Picture.Bitmap() : nullptr;
  if (bitmap && (bitmap->Width() <= 0 || bitmap->Height() <= 0)) bitmap = nullptr;
  // The device pixels the picture covers, whatever part of them the
  // canvas shows: those the browser measured, for a picture as large as
  // its control.
  const int width =
      bitmap ? DevicePixels(bitmap->Width(), ratio_, bitmap->Width() == image_.Width ? deviceWidth_ : 0) : 0;
  const int height =
      bitmap ? DevicePixels(bitmap->Height(), ratio_, bitmap->Height() == image_.Height ? deviceHeight_ : 0) : 0;
  ClearBeyond(width, height);
  if (!bitmap) return;
  if (ScaledPicture::OneToOne(*bitmap, ratio_, width, height)) {
    const int k = bitmap->Detail();
    Put(*bitmap, {logical.Left * k, logical.Top * k, logical.Right * k, logical.Bottom * k});
    return;
  }
  // Of, not Shown: what it throws goes to the delivery, which shows it.
  Put(scaled_.Of(*bitmap, width, height), ScaledPicture::Reached(*bitmap, logical, width, height));
}

void ImageCanvas::ClearBeyond(int width, int height) {
  // All of it, not just the area that changed: a picture that shrank
  // covered device pixels that the logical area, rounded by the canvas's
  // own measure, may miss (at 110 %, 72 logical pixels of picture covered
  // 80 device pixels, but of a 105-pixel canvas measured as 115, 79).
  // Right of the picture, the whole height; below it, as wide as it is.
  const TRect beyond[] = {{width, 0, deviceWidth_, deviceHeight_},
                          {0, height, std::min(width, deviceWidth_), deviceHeight_}};
  for (const TRect& area : beyond)
    if (area.Right > area.Left && area.Bottom > area.Top)
      pintu_web_clear_pixels(id_, area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
}

void ImageCanvas::Put(const TBitmap& pixels, const TRect& area) {
  const int left = std::max(0, area.Left), top = std::max(0, area.Top);
  const int right = std::min({area.Right, pixels.DeviceWidth(), deviceWidth_});
  const int bottom = std::min({area.Bottom, pixels.DeviceHeight(), deviceHeight_});
  if (right <= left || bottom <= top) return;
  const int width = right - left, height = bottom - top;
  rgba_.resize(std::size_t(width) * std::size_t(height) * 4);
  std::uint8_t* to = rgba_.data();
  for (int y = top; y < bottom; ++y) {
    const std::uint8_t* from = pixels.Scanline(y) + std::size_t(left) * 3;
    for (int x = 0; x < width; ++x, from += 3, to += 4) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
      to[3] = 255;
    }
  }
  pintu_web_put_pixels(id_, rgba_.data(), left, top, width, height);
}

void ImageCanvas::Press(int button, int buttons, int keys, int x, int y) {
  if (!image_.OnMouseDown || deviceWidth_ <= 0 || deviceHeight_ <= 0) return;
  HeldKeys held = HeldKeysOf(keys);
  held.left = buttons & 1;
  held.right = buttons & 2;
  held.middle = buttons & 4;
  const TMouseButton pressed = button == 2   ? TMouseButton::mbRight
                               : button == 1 ? TMouseButton::mbMiddle
                                             : TMouseButton::mbLeft;
  const TShiftState shift = ShiftStateOf(held);
  // Every device pixel of a logical one belongs to it, rounding down.
  const int logicalX = Down(std::int64_t{std::max(0, x)} * image_.Width, deviceWidth_);
  const int logicalY = Down(std::int64_t{std::max(0, y)} * image_.Height, deviceHeight_);
  deliver_(
      [this, pressed, shift, logicalX, logicalY] { image_.OnMouseDown(&image_, pressed, shift, logicalX, logicalY); });
}

bool ImageCanvas::Key(std::uint16_t key, int keys) {
  const HeldKeys held = HeldKeysOf(keys);
  if (!image_.OnKeyDown || !KeyIsTheGames(held)) return false;
  const TShiftState shift = ShiftStateOf(held);
  deliver_([this, &key, shift] { image_.OnKeyDown(&image_, key, shift); });
  return key == 0;
}
