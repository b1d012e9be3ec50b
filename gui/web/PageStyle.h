#pragma once

#include <string>

#include "gui/form/Form.h"
#include "gui/raster/Color.h"

// The form's look in CSS's words.

// A system colour is the browser's own, which follows its light or dark
// scheme; a plain colour is the form's.
std::string CssColour(TColor color);
// The font's height in CSS pixels and its family, with the browser's sans
// serif where the family is missing.
std::string CssFont(const TFont& font);
