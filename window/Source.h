#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/Rules.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Form.h"
#include "gui/FormBuilder.h"
#include "gui/Image.h"

// The puzzle's window. Its controls come from the window's description; the
// board state follows them. The picture on Image1 is the only record of
// where the pieces stand.
class TForm1 : public TForm {
 public:
  TImage* Image1 = nullptr;        // the board: what the player sees and presses
  TComboBox* ComboBox1 = nullptr;  // the grid size
  TImage* Image2 = nullptr;        // the untouched picture, hidden
  TButton* Button1 = nullptr;      // "Start"
  TImage* Image3 = nullptr;        // the blank tile

  TCellTable Cells{};
  std::int32_t GridSize = 0;
  std::int32_t BlankCol = 0;
  std::int32_t BlankRow = 0;

  explicit TForm1(TComponent* Owner);
  // Built from another description; throws DescriptionError if it is wrong.
  TForm1(TComponent* Owner, std::string_view description);

  void ComboBox1Change(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  // An arrow key slides the piece beside the blank, on the arrow's side
  // away from it, into the blank, exactly as a press on that piece would.
  void Image1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);

  // Makes |picture| the puzzle: the untouched copy, and the board reset for
  // the current size as after a size pick (the blank stays, not drawn).
  void UsePicture(const TBitmap& picture);

  // What the board shows, in words: "4 x 4, blank at column 3, row 2",
  // counting columns and rows from 1.
  std::string BoardDescription() const;

  // Puts the whole picture back on the board and frames every cell in white.
  void ResetBoard();

  // The side of a cell: the board picture's width over the grid size,
  // worked out afresh each time, as nothing stores it.
  int CellSize() const;

  // The fields, handlers and pictures the window's description may name.
  static const FormClass& Class();
};

extern TForm1* Form1;
