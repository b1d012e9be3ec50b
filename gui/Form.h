#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/Color.h"
#include "gui/Control.h"
#include "gui/Picture.h"

class TComponent;

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // negative: character height in pixels
  TColor Color = clWindowText;
  int Charset = 1;  // DEFAULT_CHARSET
};

// A top-level window. Left, Top, Width and Height are its outer frame on the
// screen, frame and title bar included; it owns its controls.
class TForm : public TControl {
 public:
  explicit TForm(TComponent* Owner);
  ~TForm() override;

  std::string Caption;
  TColor Color = clBtnFace;
  TFont Font;
  int PixelsPerInch = 96;
  int TextHeight = 13;
  bool DoubleBuffered = false;
  TPicture Icon;

  // A form that takes pictures from files (dropped on it, opened, or named
  // on the command line) sets the side of the square it wants them cut to
  // and what to do with one.
  int PictureSide = 0;
  std::function<void(const TBitmap&)> OnPicture;

  // Takes ownership of |control|, which appears in the form's client area.
  template <class Control>
  Control* Adopt(std::unique_ptr<Control> control) {
    Control* raw = control.get();
    controls_.push_back(std::move(control));
    return raw;
  }
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }

 private:
  std::vector<std::unique_ptr<TControl>> controls_;
};
