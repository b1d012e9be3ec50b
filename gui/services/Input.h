#pragma once

#include "gui/form/Image.h"

// What the front ends turn their platform's input into.

// The keys and buttons held at a press or a key, as the platform says.
struct HeldKeys {
  bool shift = false, ctrl = false, alt = false;
  bool logo = false;                                 // the Meta, Windows or Command key
  bool left = false, right = false, middle = false;  // mouse buttons
  bool doubleClick = false;
};

// The same as our shift state's bits. Our shift state has no bit for the
// logo key, so it leaves that one out.
TShiftState ShiftStateOf(const HeldKeys& held);

// Whether a key pressed with |held| held is the game's to see. A key with
// the logo key held belongs to the desktop (or the browser), whatever the
// key: it stays the platform's, and the game never hears of it.
bool KeyIsTheGames(const HeldKeys& held);

// Whether a letter pressed with |held| held is one of the form's shortcuts
// (Ctrl and a letter): Ctrl, and none of Alt, Shift or the logo key. With
// another key held as well the letter is some other program's, or the
// desktop's, and the form leaves it alone.
bool IsShortCutPress(const HeldKeys& held);

// The logical pixel that holds device pixel |device| of a control on a
// screen of |dpi| dots an inch, at 96 to a logical inch. It rounds down, so
// every device pixel inside a logical one belongs to that one.
int LogicalPixel(int device, int dpi);

// The logical pixel that holds a position given in logical pixels, which
// may lie inside one (239.5 lies in pixel 239).
int LogicalPixel(double position);
