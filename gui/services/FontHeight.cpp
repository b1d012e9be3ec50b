#include "gui/services/FontHeight.h"

FontHeight FontHeightOf(const TFont& font) {
  // A description that leaves the font's height out gets the form's
  // default; one that writes 0 means the same.
  const int height = font.Height != 0 ? font.Height : TFont{}.Height;
  if (height < 0) return {-height, true};
  return {height, false};
}
