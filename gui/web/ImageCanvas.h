#pragma once

#include <cstdint>
#include <vector>

#include "gui/form/Backend.h"
#include "gui/form/Image.h"
#include "gui/services/ScaledPicture.h"

// A picture control shown on a <canvas> whose backing store holds the
// device pixels the control covers. Where ScaledPicture::OneToOne says so,
// the bitmap's device pixels are shown as they are; otherwise the bitmap is
// scaled by area to the canvas. The canvas stays clear where the bitmap
// does not reach. Changes are gathered and painted together once the event
// that made them is over.
class ImageCanvas : private ControlView {
 public:
  ImageCanvas(int id, TImage& image, EventDelivery deliver);

  // The canvas now holds |width| x |height| device pixels, on a screen of
  // |ratio| of them to a logical pixel; all of it is painted again at the
  // next Paint.
  void UseDeviceSize(int width, int height, double ratio);
  // Paints what changed since the last time. Scaling may throw, so the
  // page calls this only from within the delivery, which shows the error.
  void Paint();

  // A press at device pixel (|x|, |y|) of the canvas. |button| and |buttons|
  // as a pointer event gives them; |keys| the modifier bits of page.js.
  void Press(int button, int buttons, int keys, int x, int y);
  // An arrow key, as our key code; whether the control took it.
  bool Key(std::uint16_t key, int keys);

 private:
  // What the control asks of its view.
  void Redraw(const TRect& area) override;
  void Resized() override;
  void TakeFocus() override;
  // Clears the canvas's device pixels past the picture's |width| x
  // |height|: there the form's face behind the canvas shows, as it does
  // where a control has no picture.
  void ClearBeyond(int width, int height);
  // Sends the device pixels |area| (half-open) of |pixels|, which is
  // |width| device pixels wide at most, to the canvas.
  void Put(const TBitmap& pixels, const TRect& area);

  int id_;
  TImage& image_;
  EventDelivery deliver_;
  int deviceWidth_ = 0, deviceHeight_ = 0;
  double ratio_ = 1;
  TRect pending_{};  // logical pixels changed and not yet painted
  ScaledPicture scaled_;
  std::vector<std::uint8_t> rgba_;
};
