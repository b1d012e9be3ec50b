#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/form/Component.h"
#include "gui/form/Control.h"
#include "gui/form/Picture.h"
#include "gui/raster/Color.h"

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // negative: character height in pixels
  TColor Color = clWindowText;
  int Charset = 1;  // DEFAULT_CHARSET
};

// Files the user hands a window, each name's bytes as the system gives them.
using TFilesEvent = std::function<void(TObject* Sender, const std::vector<std::string>& Files)>;

// What a window can do for a shortcut: close, or let the user choose files
// in an open dialog and hand them to OnOpenFiles.
enum class TFormCommand { Close, ChooseFiles };
struct TFormShortCut {
  char Key;  // a letter, 'A' to 'Z', pressed with Ctrl
  TFormCommand Action;  // what pressing the key does
};
struct TOpenDialogOptions {
  std::string Title;
  std::string FilterName;  // "Pictures"
  // "*.png", "*.PNG", ...: asked for when the dialog opens, as finding them
  // may take long.
  std::function<std::vector<std::string>()> Patterns;
};

// A top-level window. Left, Top, Width and Height are its outer frame on the
// screen, frame and title bar included; it owns its controls.
class TForm : public TControl {
 public:
  // Starts at the detail of the screen |Owner| knows, or at 1 without one.
  explicit TForm(TComponent* Owner);
  ~TForm() override;

  // The detail the window's pictures hold, in device pixels to a logical
  // one. Pictures read for the window are read at this detail.
  int ScreenDetail() const { return screenDetail_; }
  // Tells the form that its window is now on a screen of |detail|.
  //
  // On a screen of more detail, every control's pictures rise to the
  // smallest whole multiple of their detail that reaches the screen's, so
  // each pixel is repeated exactly. Where that multiple is more than a
  // bitmap holds, the detail stays as it was: 3 stays 3 on a screen of 4.
  // A screen of less detail lowers nothing, because painting scales down by
  // area. So a move to another screen and back never changes what the
  // board shows.
  //
  // When memory runs out, it throws and the form keeps its detail. A second
  // call then raises the pictures that were not raised yet.
  void SetScreenDetail(int detail);

  std::string Caption;
  TColor Color = clBtnFace;
  TFont Font;
  int PixelsPerInch = 96;
  int TextHeight = 13;
  bool DoubleBuffered = false;
  TPicture Icon;

  // Files the user hands the window: dropped on it, chosen in its open
  // dialog, or named on the command line. A form with this handler takes
  // drops; what the files mean is the handler's to decide.
  TFilesEvent OnOpenFiles;
  // Hands |files| to OnOpenFiles, as if the user had dropped them.
  void OpenFiles(const std::vector<std::string>& files) {
    if (OnOpenFiles) OnOpenFiles(this, files);
  }

  // Keys the window answers wherever the keyboard is, and what each does;
  // the back end offers the commands.
  std::vector<TFormShortCut> ShortCuts;
  // What the open dialog of TFormCommand::ChooseFiles offers.
  TOpenDialogOptions OpenDialog;

  // Takes ownership of |control|, which appears in the form's client area.
  // It takes the form's screen detail. Allocates nothing where room was
  // made for it (ReserveControls) and it holds no picture yet.
  template <class Control>
  Control* Adopt(std::unique_ptr<Control> control) {
    Control* raw = control.get();
    raw->UseScreenDetail(screenDetail_);
    controls_.push_back(std::move(control));
    return raw;
  }
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
  // Makes room for |more| controls, so that adopting them allocates nothing.
  void ReserveControls(std::size_t more) { controls_.reserve(controls_.size() + more); }

 private:
  std::vector<std::unique_ptr<TControl>> controls_;
  int screenDetail_ = 1;
};
