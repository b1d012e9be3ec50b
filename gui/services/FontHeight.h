#pragma once

#include "gui/form/Form.h"

// The height in logical pixels of the characters of |font|, as every
// front end sizes its font: the size of its Height, whichever its sign,
// is the characters' own height (the size a font is named by), not a
// cell's with room above them. A Height of 0 says nothing, and gets the
// form's own default height, the same on every platform.
int FontHeightOf(const TFont& font);
