#pragma once

#include "gui/form/Form.h"

// A form's font height, as every front end sizes its font: a number of
// logical pixels, and which height they measure. The characters' own
// height is the size a font is named by; a cell's height adds the room
// above them that accents take.
struct FontHeight {
  int pixels = 0;
  bool isCharacterHeight = true;
};

// The height |font| asks for: a negative Height is the characters' own
// height, a positive one the cell's. A Height of 0 says nothing, and gets
// the form's own default height, the same on every platform.
FontHeight FontHeightOf(const TFont& font);
