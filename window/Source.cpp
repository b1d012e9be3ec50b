#include "window/Source.h"

#include "assets/Embedded.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm1(Owner, embedded::MainWindowDescription()) {}

TForm1::TForm1(TComponent* Owner, std::string_view description) : TForm(Owner) {
  LoadForm(*this, description, Class());
  GridSize = 3;
  ResetBoard();
  DoubleBuffered = true;
}

void TForm1::ComboBox1Change(TObject*) {
  GridSize = GridSizeForItem(ComboBox1->ItemIndex, GridSize);
  ResetBoard();
}

const FormClass& TForm1::Class() {
  static const FormClass formClass = [] {
    FormClass c;
    c.className = "TForm1";
    c.controls = {
        {"Image1", FieldOf<TForm1, TImage, &TForm1::Image1>("TImage")},
        {"ComboBox1", FieldOf<TForm1, TComboBox, &TForm1::ComboBox1>("TComboBox")},
        {"Image2", FieldOf<TForm1, TImage, &TForm1::Image2>("TImage")},
        {"Button1", FieldOf<TForm1, TButton, &TForm1::Button1>("TButton")},
        {"Image3", FieldOf<TForm1, TImage, &TForm1::Image3>("TImage")},
    };
    c.handlers = {
        {"ComboBox1Change", NotifyHandler<TForm1, &TForm1::ComboBox1Change>()},
        {"Button1Click", NotifyHandler<TForm1, &TForm1::Button1Click>()},
        {"Image1MouseDown", MouseHandler<TForm1, &TForm1::Image1MouseDown>()},
    };
    c.pictures = {{"puzzle", embedded::PuzzlePicture()}, {"icon", embedded::IconPicture()}};
    return c;
  }();
  return formClass;
}
