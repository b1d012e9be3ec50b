#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/Rules.h"
#include "gui/form/Button.h"
#include "gui/form/ComboBox.h"
#include "gui/form/Form.h"
#include "gui/form/FormBuilder.h"
#include "gui/form/Image.h"
#include "gui/services/PictureFiles.h"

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
  // Whether a blank is drawn on the board: from Start, or the first move,
  // until the next reset. The arrow keys act only then; presses keep the
  // game's older rules.
  bool BlankOnBoard = false;
  // Reads the picture files the player hands the window. Until it is set,
  // the window ignores them.
  const PictureFiles* Pictures = nullptr;

  explicit TForm1(TComponent* Owner);
  // Built from another description; throws DescriptionError if it is wrong.
  TForm1(TComponent* Owner, std::string_view description);

  void ComboBox1Change(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  // A plain arrow key slides a piece into the blank, as a press on that
  // piece would. The piece is the one beside the blank on the side the
  // arrow points away from: Left moves the piece right of the blank. Keys
  // play only while a blank is drawn on the board.
  void Image1KeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
  // Files handed to the window: the first becomes the puzzle's picture.
  void FormOpenFiles(TObject* Sender, const std::vector<std::string>& Files);

  // Hands the window its reader of picture files, and with it the open
  // dialog's filter.
  void UsePictureFiles(const PictureFiles& files);

  // Makes |picture| the puzzle: the untouched copy, and the board reset for
  // the current size as after a size pick (the blank stays, not drawn).
  void UsePicture(const TBitmap& picture);

  // What the board shows, in words: "4 x 4, press Start to begin" while no
  // blank is on it, then "4 x 4, blank at column 3, row 2", counting
  // columns and rows from 1.
  std::string BoardDescription() const;

  // Puts the whole picture back on the board and frames every cell in white.
  void ResetBoard();

  // Slides the piece in |cell| into the blank when it lies just beside it,
  // both inside the grid; the one move of presses and keys alike.
  void MoveIntoBlank(CellIndex cell);

  // The side of a cell: the board picture's width over the grid size,
  // worked out afresh each time, as nothing stores it.
  int CellSize() const;

  // The fields, handlers and pictures the window's description may name.
  static const FormClass& Class();
};

extern TForm1* Form1;
