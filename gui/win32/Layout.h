#pragma once

#include "gui/win32/FormState.h"
#include "gui/win32/Windows.h"

// Whether |font| has glyphs of its own for the player's language's script.
bool WritesPlayersLanguage(HFONT font);

// The form's font at |dpi|: its height is given at 96 dots per inch.
HFONT MakeFont(const TForm& form, UINT dpi);

// Lays the form's controls out again at |dpi|, with the font at that
// scale, and brings the form's pictures to the screen's detail.
void Relayout(FormState& state, UINT dpi);
