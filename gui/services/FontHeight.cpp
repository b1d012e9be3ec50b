#include "gui/services/FontHeight.h"

#include <cstdlib>

int FontHeightOf(const TFont& font) {
  // A description that leaves the font's height out gets the form's
  // default; one that writes 0 means the same.
  return std::abs(font.Height != 0 ? font.Height : TFont{}.Height);
}
