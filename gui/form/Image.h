#pragma once

#include <cstdint>
#include <functional>

#include "gui/form/Control.h"
#include "gui/form/Picture.h"
#include "gui/raster/Canvas.h"

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Which keys and buttons were held, as bits.
enum TShiftFlag : std::uint8_t {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64
};
using TShiftState = std::uint8_t;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// Key codes of the keys the game reads.
enum : std::uint16_t { VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28 };

// A key pressed while the control has the keyboard; a handler that uses the
// key sets it to 0.
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;

// A picture control: shows its bitmap unscaled at its top-left corner, cut
// to the control's size; where the bitmap does not reach, the form's face
// shows.
class TImage : public TControl {
 public:
  static constexpr const char* kClassName = "TImage";

  TImage();

  TPicture Picture;
  TMouseEvent OnMouseDown;
  TKeyEvent OnKeyDown;  // a control with a key handler takes the keyboard

  // While on, the control takes its picture's size: at once when switched
  // on, and whenever the picture changes.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);

  // The drawing surface of the picture; a control with no picture first gets
  // a new, black bitmap of its own size.
  TCanvas& Canvas();

  void UseScreenDetail(int detail) override { Picture.SetDetail(detail); }

 private:
  void PictureChanged(const TRect& area);
  void FitPicture();

  bool autoSize_ = false;
  // The bitmap's size when last drawn: where a smaller one no longer
  // reaches, the form's face must be drawn again.
  int shownWidth_ = 0;
  int shownHeight_ = 0;
};
