#include "gui/web/PageStyle.h"

#include <cstdio>

#include "gui/services/FontHeight.h"

namespace {

struct SystemColour {
  TColor color;
  const char* css;
};
// CSS's system colours for ours.
constexpr SystemColour kSystemColours[] = {
    {clBtnFace, "ButtonFace"},
    {clWindowText, "CanvasText"},
};

}  // namespace

std::string CssColour(TColor color) {
  for (const SystemColour& system : kSystemColours)
    if (system.color == color) return system.css;
  const TColor rgb = ColorToRGB(color);
  char css[24];
  std::snprintf(css, sizeof css, "rgb(%d, %d, %d)", RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
  return css;
}

std::string CssFont(const TFont& font) {
  // CSS sizes a font by its characters' height alone: a cell's height is
  // taken as that, a little larger than it asks.
  return std::to_string(FontHeightOf(font).pixels) + "px \"" + font.Name + "\", sans-serif";
}
