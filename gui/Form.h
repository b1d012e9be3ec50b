#pragma once

#include <functional>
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

// Files the user hands a window, each name's bytes as the system gives them.
using TFilesEvent = std::function<void(TObject* Sender, const std::vector<std::string>& Files)>;

// What a window can do for a shortcut: close, or let the user choose files
// in an open dialog and hand them to OnOpenFiles.
enum class TFormCommand { Close, ChooseFiles };
struct TFormShortCut {
  char Key;  // a letter, 'A' to 'Z', pressed with Ctrl
  TFormCommand Command;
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
  explicit TForm(TComponent* Owner);
  ~TForm() override;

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
