#include "gui/web/PageStyle.h"

#include <cstdio>
#include <cstdlib>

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
  // Negative heights are the characters' own, positive ones the cell's:
  // either way about as many CSS pixels.
  const int height = font.Height == 0 ? 11 : std::abs(font.Height);
  return std::to_string(height) + "px \"" + font.Name + "\", sans-serif";
}
