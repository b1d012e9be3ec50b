/*
 * Sets up the puzzle window and handles changes of picture and grid size. The constructor loads
 * the controls from a text description, using the name tables that Class() builds, then starts on
 * a 3 x 3 grid. A new picture goes into Image2 and a new size into GridSize, and both paths end in
 * ResetBoard, called only once the new value is stored.
 */
#include "window/Source.h"

#include "assets/Embedded.h"
#include "gui/form/Format.h"
#include "gui/form/Texts.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm1(Owner, embedded::MainWindowDescription()) {}

TForm1::TForm1(TComponent* Owner, std::string_view description) : TForm(Owner) {
  LoadForm(*this, description, Class());
  embedded::ReleasePictures();  // read into the controls' bitmaps
  GridSize = 3;
  ResetBoard();
  DoubleBuffered = true;
  ShortCuts = {{'O', TFormCommand::ChooseFiles}, {'Q', TFormCommand::Close}};
  Image1->AccessibleName = _("Puzzle board");
  Image2->AccessibleName = _("Whole picture");
  Image3->AccessibleName = _("Blank tile");
  ComboBox1->AccessibleName = _("Grid size");
  // Evaluated when called, so the text follows the current grid and blank; it holds this form's
  // address.
  Image1->AccessibleDescription = [this] { return BoardDescription(); };
}

void TForm1::UsePictureFiles(const PictureFiles& files) {
  Pictures = &files;
  // Both the pointer and this lambda refer to the caller's object, which must outlive their use.
  OpenDialog = {_("Open a picture"), _("Pictures"), [&files] { return files.Patterns(); }};
}

void TForm1::FormOpenFiles(TObject*, const std::vector<std::string>& Files) {
  // Does nothing until UsePictureFiles has been called; of several files only the first is read.
  if (!Pictures || Files.empty()) return;
  TBitmap picture;
  Pictures->Read(Files.front(), Image2->Picture.Bitmap().Width(), ScreenDetail(), picture);
  UsePicture(picture);
}

void TForm1::UsePicture(const TBitmap& picture) {
  Image2->Picture.Bitmap().Assign(picture);
  ResetBoard();
}

std::string TForm1::BoardDescription() const {
  // With GridSize 3, BlankCol 2 and BlankRow 0 the result is "3 x 3, blank at column 3, row 1"
  // when untranslated.
  const std::string size = std::to_string(GridSize) + " x " + std::to_string(GridSize);
  // TRANSLATORS: %s is the size as the list shows it ("3 x 3"); Start is
  // the button's own word, which stays in English.
  if (!BlankOnBoard) return Format(_("%s, press Start to begin"), {size});
  // TRANSLATORS: the size as the list shows it ("3 x 3"), then the blank's
  // column and row, counted from 1.
  return Format(_("%s, blank at column %d, row %d"), {size, BlankCol + 1, BlankRow + 1});
}

// Whole-number division, so GridSize must not be zero: a width of 360 gives 120 at 3, but 51 at 7,
// with 3 pixels left over.
int TForm1::CellSize() const { return Image1->Picture.Bitmap().Width() / GridSize; }

void TForm1::ComboBox1Change(TObject*) {
  GridSize = GridSizeForItem(ComboBox1->ItemIndex, GridSize);
  ResetBoard();
}

const FormClass& TForm1::Class() {
  // Built on the first call and shared by every later one.
  static const FormClass formClass = [] {
    FormClass c;
    c.className = "TForm1";
    c.controls = {
        {"Image1", ControlField<&TForm1::Image1>()}, {"ComboBox1", ControlField<&TForm1::ComboBox1>()},
        {"Image2", ControlField<&TForm1::Image2>()}, {"Button1", ControlField<&TForm1::Button1>()},
        {"Image3", ControlField<&TForm1::Image3>()},
    };
    c.handlers = {
        {"ComboBox1Change", Handler<&TForm1::ComboBox1Change>()}, {"Button1Click", Handler<&TForm1::Button1Click>()},
        {"Image1MouseDown", Handler<&TForm1::Image1MouseDown>()}, {"Image1KeyDown", Handler<&TForm1::Image1KeyDown>()},
        {"FormOpenFiles", Handler<&TForm1::FormOpenFiles>()},
    };
    c.pictures = {{"puzzle", embedded::PuzzlePicture()}, {"icon", embedded::IconPicture()}};
    return c;
  }();
  return formClass;
}
