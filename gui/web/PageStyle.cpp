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
  // A font size in CSS is the characters' height, as the form's is.
  return std::to_string(FontHeightOf(font)) + "px \"" + font.Name + "\", sans-serif";
}
